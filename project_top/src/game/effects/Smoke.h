#pragma once
// A burst of smoke puffs: each drifts straight on through the smoke frames
// as it ages, and the burst marks itself delete-pending once no puff is live.
#include "Burst.h"

class SurfaceChain;

class Smoke : public Burst {
public:
    // The same limits as Explosion. frames: FRAMES frames, young to old (not owned).
    Smoke(double x, double y, int numSparcs, double _maxSpeed, double direction, double spread, SurfaceChain* frames);
    ~Smoke() override;

    void process() override;

    static constexpr int FRAMES = 20;

    // Not owned.
    SurfaceChain* pFrames;
};
