#pragma once
// The desktop's own repeat of a held key. X repeats a held key as a release
// and a press; when the two reach the program in different frames, the key
// looks pressed twice. Asked for it, the X server sends the repeats as
// presses only, which SDL drops as the key is already down: a held key then
// gives one press and one release.
//
// Where the server declines, only the X time stamps tell a repeat from a
// player's release and press: the server stamps a repeat's release and press
// with the same time, a player's press comes later. SDL's key events carry
// no time, so Xlib notes each key event's time stamp as it reads the event,
// before SDL hands it over; the key is SDL's scancode, the X key code.

#include <cstdint>

namespace DesktopKeyRepeat {

// Asks the desktop of SDL's video for repeats without releases. False when
// there is no such desktop (no video, another system) or it declined.
bool sendPressesOnly();

// Has Xlib note the time stamps of SDL's key events from now on. False
// without an X desktop.
bool noteKeyTimes();

// The time stamp of the latest release of the key noted, 0 when none is.
std::uint32_t releaseTime(int keyCode);
// Whether one of the latest presses of the key noted has the time stamp.
bool pressedAt(int keyCode, std::uint32_t time);

// What Xlib's reader notes of a key event.
void noteKeyEvent(int keyCode, bool press, std::uint32_t time);

}  // namespace DesktopKeyRepeat
