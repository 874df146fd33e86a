#pragma once
// The desktop's own repeat of a held key. X repeats a held key as a release
// and a press; when the two reach the program in different frames, the key
// looks pressed twice. Asked for it, the X server sends the repeats as
// presses only, which SDL drops as the key is already down: a held key then
// gives one press and one release.

namespace DesktopKeyRepeat {

// Asks the desktop of SDL's video for repeats without releases. False when
// there is no such desktop (no video, another system) or it declined.
bool sendPressesOnly();

}  // namespace DesktopKeyRepeat
