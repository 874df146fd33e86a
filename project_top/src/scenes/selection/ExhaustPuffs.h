#pragma once
// Two bursts of smoke blown down from under a scene's fighter, 10 pixels to
// either side and 10 below its centre. They go first in the top screen's
// children, so the scene draws them under everything else.
class Sprite;

void puffUnder(const Sprite& ship, int sparks);
