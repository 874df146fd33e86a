#pragma once
// One particle of a burst: live while life > 0; life counts down by 0.125
// a frame and starts at most at the particle's speed.
struct Sparc {
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double life = 0.0;
    // The direction frame 0-31 of an explosion's spark.
    int column = 0;
};
