#pragma once
// Turns the engine's world into the picture of one screen. The world is y-up;
// with the default camera one unit at depth 0 is one field-of-view unit, so
// two-dimensional screens place objects in field-of-view units around the
// centre of the view. Every screen owns one camera.
#include "JovBase.h"
#include "V3.h"

// A rectangle of a plane of the world, y up (top > bottom).
struct ViewRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

class Camera : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Stands fovWidth / 2 in front of the origin, looking at it.
    Camera();
    RuntimeClass* getRuntimeClass() const override;
    ~Camera() override = default;

    // Derives eye and eyeTarget from position and target: x and y move in
    // whole units, z keeps its fraction. Ticks no state and no children.
    void tick(double t, double dt) override;
    // Loads the camera's projection; draws nothing.
    void render() override;
    // After the owning screen ticked its contents, so that a subclass can
    // follow objects that moved in this frame.
    virtual void postTick(double t, double dt);

    // The world point at depth z seen at (sx, sy) of the field of view
    // (origin bottom-left, y up). At the eye's own depth every point maps to
    // one point; the conversions hold while the camera looks along z.
    V3 screenToWorld(float sx, float sy, float z) const;
    // The inverse; z passes through. Undefined at the eye's depth.
    V3 worldToScreen(float x, float y, float z) const;
    ViewRect getVisibleRect(float z) const;
    // World units per field-of-view unit at depth z.
    float getScaleAtDepth(float z) const;

    // Set by the owner.
    V3 position;
    V3 target;
    // Used for the view; follow position and target at the next tick.
    V3 eye;
    V3 eyeTarget;
    // About the line of sight, radians.
    float roll = 0.0f;
};
