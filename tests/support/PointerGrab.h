#pragma once
// Whether a client of an X display holds the pointer grabbed, and where the
// pointer stands over a window: the program keeps the pointer while it tracks
// the mouse by motion alone, and a pointer moved to a pixel before it lets go
// is put back where the program wants it.
#include <string>

namespace testsupport {

// Asks for the grab itself, and gives it back at once when it got it; a
// display that cannot be opened reads as not grabbed.
bool pointerGrabbed(const std::string& display);

// The pointer's pixel relative to the window's top left corner (negative
// left of or above it); false when the display or the window cannot be read.
bool pointerOverWindow(const std::string& display, const std::string& window, int& x, int& y);

}  // namespace testsupport
