/*
 * Answers questions about the pointer through a short-lived X connection of its own, opened and
 * closed within each call, so no state is kept between calls.
 */
#include "PointerGrab.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace testsupport {

bool pointerGrabbed(const std::string& display) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    const int result = XGrabPointer(connection, DefaultRootWindow(connection), False, 0, GrabModeAsync, GrabModeAsync,
                                    None, None, CurrentTime);
    if (result == GrabSuccess) XUngrabPointer(connection, CurrentTime);
    XCloseDisplay(connection);
    // Both results mean another client holds the pointer; other refusals count as not grabbed.
    return result == AlreadyGrabbed || result == GrabFrozen;
}

bool pointerOverWindow(const std::string& display, const std::string& window, int& x, int& y) {
    // The id is read as decimal; text without a number gives 0 and is rejected before a connection
    // is opened.
    const Window id = std::strtoul(window.c_str(), nullptr, 10);
    if (id == 0) return false;
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    // A window gone (the program ended) is an X error, not an end of the test.
    XErrorHandler kept = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0;
    unsigned int buttons = 0;
    const Bool read = XQueryPointer(connection, id, &root, &child, &rootX, &rootY, &x, &y, &buttons);
    // Makes sure pending errors reach the silent handler before the previous one, which is
    // process-wide, returns.
    XSync(connection, False);
    XSetErrorHandler(kept);
    XCloseDisplay(connection);
    return read == True;
}

}  // namespace testsupport
