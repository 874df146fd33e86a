#pragma once
// The scene that plays after the warp map as a solar system begins.
class Cutscene;

// A new scene for system 0 to 10, for the screen stack to own; null where
// the system has none.
Cutscene* makeWarpCutscene(int system);
