#pragma once
// A chicken of the intro story: it flies straight across at a fixed speed,
// flapping its wings, drawn larger the faster it flies (nearer the viewer).
// It never ends itself; its owner deletes it.
#include "PingPongCounter.h"
#include "Sprite.h"

class SurfaceChain;

class ChickenIntro : public Sprite {
public:
    // speed in pixels per frame, negative to the left.
    ChickenIntro(double x, double y, double speed);
    ~ChickenIntro() override;

    void process() override;

    // The frame set for a speed: left-facing small below 0, large from 4,
    // medium from 2, small otherwise.
    static SurfaceChain* framesFor(double speed);

    double speed;
    PingPongCounter flap;
    // Not owned: the picture catalogue's. At least 8 wing frames.
    SurfaceChain* pFrames;
    // Once hit it flees, flapping twice as fast.
    bool bHit = false;
};
