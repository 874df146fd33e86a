#pragma once
// Mending what the front end's two save files bring in. The seal only shows
// that a file is whole and was meant for this name and version; its rule is
// no secret, so a loaded record is still checked field by field by its owner.
#include <cstddef>

#include "JString.h"

// The log line for a loaded field that was put back to its default.
void logFieldReset(const JString& field);
// A loaded text field without its terminating zero gets one in its last
// byte, and the log line.
void forceTerminator(char* text, std::size_t size, const JString& field);
// A loaded name is outside text: after forceTerminator, the bytes the text
// layout would read as markup are dropped, with a log line.
void mendLoadedName(char* text, std::size_t size, const JString& field);
