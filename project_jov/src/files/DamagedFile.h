#pragma once
// A saved file the program finds damaged is kept beside it under a name that
// says so before the defaults take its place, so that nothing a player had is
// lost without a trace. Earlier damaged copies stay: a file damaged again
// never takes the place of the copy of the first damage.
#include "JString.h"

namespace DamagedFile {

// The first of "<path>.damaged", "<path>.damaged.2" ... ".damaged.9" that is
// free, or empty when all are taken.
JString freePath(const JString& path);

// Moves the file to its free damaged name and logs what became of it under
// the function's name; detail, when not empty, follows "is damaged" in the
// lines (" (a control byte at offset 3)"). False when the file stays where it
// is (no name left, or the move failed): the caller must not write over it.
bool keep(const JString& path, const char* function, const JString& detail);

}  // namespace DamagedFile
