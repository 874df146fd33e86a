#pragma once
// The base of the engine's drawable scene objects. A Renderable places an
// optional Skin in the world (position, rotation, scale, post-scale and a
// post-transform), keeps the composed matrix, its inverse on request and a
// bounding sphere, culls itself against the camera of the screen being
// drawn, draws its skin in its colour, and answers point, mouse and
// collision tests.
//
// It draws only itself: its render does not walk its children (its
// inherited tick still ticks them).
#include <cstdint>

#include "JColor.h"
#include "JovBase.h"
#include "Matrix.h"
#include "V3.h"

class Skin;

class Renderable : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    Renderable();
    // Deletes the skin when it owns it.
    ~Renderable() override;
    RuntimeClass* getRuntimeClass() const override;

    void render() override;
    // False without an inverse or with bSkipVisibility; otherwise the mouse
    // position of the nearest screen above the object, tested on the skin.
    bool isMouseInside() override;
    // After reading, the matrices and bounds follow the received values.
    void netSerialize(Packet& packet) override;
    void addPropertiesTo(PropertyContainer* container) override;

    virtual void setTextureMode();
    // Multiplies the matrix being composed by the placement: translation,
    // post-scale, rotations about x, y and z, scale.
    virtual void applyXform(Matrix& m);
    virtual void calcXform();
    virtual void calcBounds();
    virtual void calcVisibility();
    virtual bool isPointInside(V3 p);
    virtual bool isPointInsideBounds(V3 p);
    virtual bool isPointInsideCollisionBounds(V3 p);
    virtual bool collide(Renderable* other);
    virtual V3 local2world(V3 p);
    virtual V3 world2local(V3 p);
    // Recomposes the matrices and bounds after a change of placement, skin
    // or post-transform; every setter calls it.
    virtual void updateVisuals();
    virtual void setScaleXY(float s);
    virtual void setPostScale(V3 v);
    virtual V3& getPostScale();
    virtual void setPostScaleXY(float s);
    virtual void setPostXform(const Matrix& m);

    // Each argument that is not null replaces its field; then updateVisuals.
    void setSkinAndXform(Skin* skin, const V3* newPosition, const V3* newRotation, const V3* newScale);
    // Deletes the skin whether owned or not.
    void deleteSkin();
    // The collision test without the collision sensitivity and statistics.
    bool boundsIntersecting(Renderable* other);

    Matrix xform;
    Matrix invXform;
    V3 boundsCenter;
    JColor color{255, 255, 255, 255};
    float boundsRadius = 0.0f;
    float collisionSensitivity = 1.0f;
    std::uint8_t bHidden = 0;
    std::uint8_t bOwnsSkin = 0;
    std::uint8_t bHasInvXform = 0;
    Matrix postXform;
    Skin* pSkin = nullptr;
    V3 position;
    V3 rotation;  // radians
    V3 scale{1.0f, 1.0f, 1.0f};
    V3 postScale{1.0f, 1.0f, 1.0f};
    std::int32_t frameNumber = -1;

private:
    // Debug overlays: the collision circle, and the bounds circle with a
    // cross at the position.
    void drawCollisionCircle();
    void drawBoundsCircle();
};
