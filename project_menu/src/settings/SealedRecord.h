#pragma once
// The front end's two save files, the settings record (".hst") and the
// profiles (".pro"): a fixed-size record sealed in the application-data
// folder under the program's name and version. The seal only shows that the
// file is whole and was meant for this name and version; its rule is no
// secret, so a loaded record is still checked field by field by its owner.
#include <cstddef>
#include <cstdint>

#include "JString.h"

// False, after one log line, when the file could not be replaced: the
// previous file then stays as it was.
bool saveSealedRecord(const char* extension, const void* record, std::uint32_t size);
// True when the file held a valid record of exactly size bytes, now copied
// into record; otherwise record is left untouched.
bool loadSealedRecord(const char* extension, void* record, std::uint32_t size);
// The log line for a loaded field that was put back to its default.
void logFieldReset(const JString& field);
// A loaded text field without its terminating zero gets one in its last
// byte, and the log line.
void forceTerminator(char* text, std::size_t size, const JString& field);
// A loaded name is outside text: after forceTerminator, the bytes the text
// layout would read as markup are dropped, with a log line.
void mendLoadedName(char* text, std::size_t size, const JString& field);
