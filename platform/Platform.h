#pragma once
// The thin layer between the engine and the operating system: the per-user
// data folder, process exit, the millisecond clock, the console error print
// and plain file operations. Nothing here reports failures, and nothing but
// the clock's starting point keeps state; the callers decide what a failure
// means.
#include <cstdint>

#include "JString.h"

// The folder for configuration, settings, scores, profiles, logs and crash
// files, ending in "/", its levels created as needed on every call. With
// U3_APP_DATA_PATH set, a false flag names the working folder ("./").
JString getAppDataPath(bool bPortableFolder);
// HOME + "/Library/Application Support" (both levels created), "." without HOME.
JString getApplicationSupportPath();
// True when U3_APP_DATA_PATH is set at all, even to the empty text.
bool hasPortableDataPath();
// The empty text: prefixed to a relative name it names a file in the working folder.
JString getWorkingFolderPath();

// Ends the process with exit status -1 (the fatal end).
[[noreturn]] void exitProgram();

// The millisecond clock starts when the engine initialises SDL; only the
// first call counts. The ticks are milliseconds since then on the monotonic
// clock, which a step of the wall clock does not move; before the start they
// count from the monotonic clock's own origin. delayMs sleeps at least the
// given time.
void startTicks();
std::uint32_t getTicksMs();
void delayMs(std::uint32_t milliseconds);

// "*** ERROR *** <message>\n" on standard output.
void printError(const JString& message);

// The standard remove / rename / mkdir (mode 0755) results, 0 on success.
int deleteFile(const JString& path);
int renameFile(const JString& from, const JString& to);
int makeDirectory(const JString& path);
bool isFileReadable(const JString& path);
// Copies the file; a source that does not open leaves the copy out (the
// destination, opened all the same, is left empty). 0, or the errno of a
// destination that could not be opened (never through a symbolic link).
int copyFile(const JString& from, const JString& to);
