#pragma once
// Directional frame sets: frame 0 faces straight up (angle -pi/2 in the
// y-down game frame) and the frames run clockwise on screen.

// The index of the nearest of n evenly spaced directions to the angle
// (radians); halfway between two frames gives the higher index. The angle
// must lie within a few turns of zero, and n must be at least 1.
int angleToFrame(double angle, int n);
