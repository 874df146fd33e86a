#pragma once
// The star field behind the play: one view-sized tile drawn four times
// around a wrapping position. A drifting background eases its speed toward a
// target and carries the screen shake, which it writes into the shared camera
// offset every frame; a fixed one only follows the camera offset.
#include "Sprite.h"

class Background : public Sprite {
public:
    // starField: the tile, hotspot at its top-left corner (not owned).
    Background(bool fixed, Surface* starField);
    ~Background() override;

    void process() override;

    // Pixels per frame, eased toward the targets by 1 a frame.
    double speedX = 0.0;
    double speedY = 0.0;
    double targetSpeedX = 0.0;
    double targetSpeedY = 0.0;
    // Amplitudes in pixels; each frame the sign flips and the size drops by 1.
    int shakeX = 0;
    int shakeY = 0;
    bool bFixed;
    // Not owned.
    Surface* pStarField;
};
