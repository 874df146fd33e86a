#pragma once
// The frame of a directional image set that faces an angle. Angles are
// radians in game coordinates (x right, y down), as atan2(dy, dx) gives
// them. Frame 0 faces up (-pi/2) and the frames run clockwise on the
// screen: frame k faces k * 2pi / n - pi/2. The nearest frame wins; an angle
// halfway between two frames takes the higher index.
//
// Every input gives a frame 0 to n - 1: an angle that is not a number gives
// frame 0, and so does n below 1.
int angleToFrame(double angle, int n);
