#include "PointerGrab.h"

#include <X11/Xlib.h>

namespace testsupport {

bool pointerGrabbed(const std::string& display) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    const int result = XGrabPointer(connection, DefaultRootWindow(connection), False, 0, GrabModeAsync, GrabModeAsync,
                                    None, None, CurrentTime);
    if (result == GrabSuccess) XUngrabPointer(connection, CurrentTime);
    XCloseDisplay(connection);
    return result == AlreadyGrabbed || result == GrabFrozen;
}

}  // namespace testsupport
