/*
 * Deals with X's repeat of held keys in two ways: asking the server for presses alone, or hooking
 * Xlib's event readers to record key time stamps. After noteKeyTimes, key events that Xlib reads
 * pass through readKeyPress or readKeyRelease into noteKeyEvent, which fills the table that
 * releaseTime and pressedAt look up. Until something is noted for a key, the lookups answer 0 and
 * false.
 */
#include "DesktopKeyRepeat.h"

#include <SDL.h>
// Last: the X11 headers define names such as None and Bool.
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlibint.h>

namespace {

constexpr int KEY_CODES = 256;
// More than the repeats of a key that Xlib reads ahead of what SDL hands over.
constexpr int PRESSES_KEPT = 8;

struct KeyTimes {
    std::uint32_t release = 0;
    // A ring; unused slots hold 0, which is why pressedAt refuses time 0.
    std::uint32_t presses[PRESSES_KEPT] = {};
    int nextPress = 0;
};
KeyTimes noted[KEY_CODES];

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
WireToEvent xlibKeyPress = nullptr;
WireToEvent xlibKeyRelease = nullptr;

Bool readKeyPress(Display* display, XEvent* event, xEvent* wire) {
    // Xlib's own reader goes first, as it fills in the event whose key code and time are read
    // below.
    const Bool kept = xlibKeyPress(display, event, wire);
    if (kept) DesktopKeyRepeat::noteKeyEvent(int(event->xkey.keycode), true, std::uint32_t(event->xkey.time));
    return kept;
}

Bool readKeyRelease(Display* display, XEvent* event, xEvent* wire) {
    const Bool kept = xlibKeyRelease(display, event, wire);
    if (kept) DesktopKeyRepeat::noteKeyEvent(int(event->xkey.keycode), false, std::uint32_t(event->xkey.time));
    return kept;
}

// Runs step on SDL's X display under SDL's lock; false without one.
template <class Step>
bool onDesktop(Step step) {
    SDL_SysWMinfo info;
    // SDL_GetWMInfo needs the version filled in beforehand and fails otherwise.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
        return false;
    }
    if (info.info.x11.lock_func != nullptr) info.info.x11.lock_func();
    const bool done = step(info.info.x11.display);
    if (info.info.x11.unlock_func != nullptr) info.info.x11.unlock_func();
    return done;
}

}  // namespace

bool DesktopKeyRepeat::sendPressesOnly() {
    return onDesktop([](Display* display) {
        Bool supported = False;
        const Bool set = XkbSetDetectableAutoRepeat(display, True, &supported);
        // The call can succeed while the server lacks the feature, so both answers count.
        return set == True && supported == True;
    });
}

bool DesktopKeyRepeat::noteKeyTimes() {
    return onDesktop([](Display* display) {
        // Asked again on the same display, Xlib's own readers stay the ones called.
        const WireToEvent press = XESetWireToEvent(display, KeyPress, readKeyPress);
        // On a repeated call the previous reader is readKeyPress itself; storing it would make it
        // call itself without end.
        if (press != readKeyPress) xlibKeyPress = press;
        const WireToEvent release = XESetWireToEvent(display, KeyRelease, readKeyRelease);
        if (release != readKeyRelease) xlibKeyRelease = release;
        return true;
    });
}

std::uint32_t DesktopKeyRepeat::releaseTime(int keyCode) {
    return keyCode >= 0 && keyCode < KEY_CODES ? noted[keyCode].release : 0;
}

bool DesktopKeyRepeat::pressedAt(int keyCode, std::uint32_t time) {
    if (keyCode < 0 || keyCode >= KEY_CODES || time == 0) return false;
    for (std::uint32_t pressed : noted[keyCode].presses) {
        if (pressed == time) return true;
    }
    return false;
}

void DesktopKeyRepeat::noteKeyEvent(int keyCode, bool press, std::uint32_t time) {
    if (keyCode < 0 || keyCode >= KEY_CODES) return;
    KeyTimes& key = noted[keyCode];
    if (!press) {
        key.release = time;
        return;
    }
    key.presses[key.nextPress] = time;
    // After slot 7 comes slot 0, so the ninth press overwrites the first.
    key.nextPress = (key.nextPress + 1) % PRESSES_KEPT;
}
