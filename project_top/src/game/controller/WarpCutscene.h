#pragma once
// The scene that plays after the warp map as a solar system begins: in the
// first system, the one in which the players join.
class Cutscene;

// A new scene for system 0 to 10, for the screen stack to own; null for any
// other number.
Cutscene* makeWarpCutscene(int system);
