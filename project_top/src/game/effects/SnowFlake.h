#pragma once
// A snow flake that falls and sways, wrapping around the view so that a
// field of them follows the camera. Deeper layers fall faster and sway wider.
#include "Sprite.h"

class SurfaceChain;

class SnowFlake : public Sprite {
public:
    // frames: three frames per layer, layer by layer (not owned).
    SnowFlake(int layer, SurfaceChain* frames);
    ~SnowFlake() override;

    void process() override;

    int layer;
    // The centre of the sway.
    double baseX;
    // Radians.
    double phase;
    // Pixels per frame.
    double fallSpeed;
};
