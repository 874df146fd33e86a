#pragma once
// Whether a client of an X display holds the pointer grabbed: the program
// keeps it while it tracks the mouse by motion alone, and a pointer moved to
// a pixel before it lets go is put back where the program wants it.
#include <string>

namespace testsupport {

// Asks for the grab itself, and gives it back at once when it got it; a
// display that cannot be opened reads as not grabbed.
bool pointerGrabbed(const std::string& display);

}  // namespace testsupport
