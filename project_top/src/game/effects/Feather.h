#pragma once
// A feather shed by a hit chicken: thrown with a random push that eases off,
// it falls 2 pixels a frame, flutters through its frames and ends itself
// after 50 to 99 frames.
#include "PingPongCounter.h"
#include "Sprite.h"

class SurfaceChain;

class Feather : public Sprite {
public:
    // frames: 8 flutter frames (not owned).
    Feather(double x, double y, SurfaceChain* frames);
    ~Feather() override;

    void process() override;

    double vx;
    double vy;
    // Frames left.
    int life;
    PingPongCounter flutter;
    // Not owned.
    SurfaceChain* pFrames;
};
