#pragma once
// Directional frame sets share the application's one mapping from an angle
// to a frame: frame 0 faces straight up (angle -pi/2 in the y-down game
// frame) and the frames run clockwise on screen.
#include "AngleToFrame.h"
