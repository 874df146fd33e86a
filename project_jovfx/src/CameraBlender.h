#pragma once
// A camera whose position is the end of a chain of blends: from a base
// position its owner sets, towards each of its movers (CameraMover children)
// in turn, each with its own delay, weight and easing curve; then a decaying
// roll shake on top.
#include "Camera.h"
#include "V3.h"

class CameraBlender : public Camera {
public:
    CameraBlender();
    ~CameraBlender() override;

    // The per-frame blend, after the screen ticked its contents.
    void postTick(double t, double dt) override;

    // A roll swinging at 32 radians per second whose amplitude falls
    // linearly to 0 over the duration; replaces a running shake.
    void shake(double strength, double duration);
    // Puts the camera at once at (x, y, z) and drops every mover. With
    // keepAboveFloor the view is raised until its bottom edge at depth 0 is
    // no lower than -4.
    void jumpTo(float x, float y, float z, bool keepAboveFloor);

    // Where the blend chain starts; owners write it directly.
    V3 basePosition;
    double shakeDuration = 0.0;
    double shakeTime = 0.0;
    double shakeStrength = 0.0;
};
