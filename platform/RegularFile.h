#pragma once
// Opening the files the program keeps for itself (configuration, log, lock,
// archive, saves, crash files, screenshots) so that something else in a
// file's place can neither hold nor fool it: a pipe would block the open
// until some other process came along, a device or a pipe would take the
// bytes meant for the file, a folder opens for reading with a nonsense
// length, and a symbolic link planted in a data folder would have a write
// land in whatever file it names. Reads follow links (data files may be
// links to a shared copy); writes never do.
//
// Async-signal-safe: the crash handler writes its files through it.
#include <sys/types.h>

#include "JString.h"

// A descriptor on a regular file, opened with the open(2) flags given, or -1
// with errno set. Opened without blocking (the flag is cleared again once
// the file is known to be regular). O_TRUNC empties the file only after that
// check. Opened for writing, a symbolic link in the file's place is refused
// (ELOOP). A folder gives EISDIR, a pipe, socket or device ENXIO.
int openRegularFile(const char* path, int flags, mode_t mode = 0644);

// Why openRegularFile failed, as a log line says it.
JString openErrorText(int error);

// Opens each of the standard descriptors 0, 1 and 2 that is closed on
// /dev/null. Called first thing: a program started with them closed would
// otherwise hand their numbers to the first files it opens, and a line for
// standard error would land in whatever took descriptor 2.
void fillStandardDescriptors();
