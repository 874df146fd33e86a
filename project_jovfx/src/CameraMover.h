#pragma once
// A camera that a CameraBlender blends towards: one of the blender's
// children. Once its delay has run out the blender ticks it every frame and
// moves the view from everything before it towards this camera's position,
// by the eased weight. This mover drifts at a constant velocity and fades
// its weight in (or out) at a constant rate; subclasses may move otherwise.
#include <cstdint>

#include "Camera.h"
#include "V3.h"

class CameraMover : public Camera {
public:
    CameraMover() = default;
    ~CameraMover() override = default;

    // position += velocity · dt; weight += weightRate · dt, kept in 0..1.
    void tick(double t, double dt) override;

    // The easing curve of the blend (V3's interpolation: 0 linear ... 8).
    int32_t curve = 0;
    // 0..1; at 1 the mover replaces everything blended before it.
    float weight = 1.0f;
    // Seconds before the mover takes part.
    double delay = 0.0;
    V3 velocity;
    float weightRate = 0.0f;
};
