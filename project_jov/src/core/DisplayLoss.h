#pragma once
// Losing the display ends the program inside Xlib: the X server gone (a
// logout, a crash of the desktop), or the window's connection killed (xkill).
// Xlib's own handlers then end the process at once, and nothing the player
// made since the start would be saved. These handlers save what can be saved
// without the display (the layers above hand in their records as the save
// step, the engine adds its user configuration), log why the program ends
// and end it with status 1, making no further X call.
//
// A display lost while the fatal-error sink runs is a second error inside
// it: the sink ends the program its own way, with its crash log.
namespace DisplayLoss {

using SaveStep = void (*)();

// Before SDL opens the display: SDL puts its own handlers in front of the
// ones it finds, and passes every error it does not forgive on to them.
void install();
// What the layers above save; null removes it. Set once the records exist,
// removed before they go.
void setSaveStep(SaveStep step);

}  // namespace DisplayLoss
