/*
 * Places a skin in the world, culls it against the camera, draws it and answers hit tests.
 * updateVisuals() turns position, rotation, the two scales and postXform into xform, its inverse
 * when bHasInvXform is set, and a bounding sphere. render() and the tests read these stored
 * results, so after a direct write to a field such as position the caller must run
 * updateVisuals(). With bSkipVisibility set no bounds are kept: the object counts as visible, and
 * the sphere tests may not be used.
 */
#include "Renderable.h"

#include <GL/gl.h>

#include <cmath>

#include "Camera.h"
#include "Context.h"
#include "ErrorManager.h"
#include "EventManager.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "MatrixSteps.h"
#include "Packet.h"
#include "PropertyContainer.h"
#include "PropertyFloat.h"
#include "PropertyJColor.h"
#include "PropertyPointer.h"
#include "Skin.h"
#include "VertexBuffer.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Renderable, JovBase::staticRuntimeClass(), (createRuntimeObject<BasicLink, Renderable>))

namespace {

// Debug-level bits.
constexpr std::int32_t DEBUG_FOCUS_OUTLINE = 0x08;
constexpr std::int32_t DEBUG_COLLISION_CIRCLE = 0x10;
constexpr std::int32_t DEBUG_BOUNDS_CIRCLE = 0x20;
constexpr std::int32_t DEBUG_OVERDRAW = 0x40;
constexpr std::int32_t DEBUG_SHOW_UPDATES = 0x80;

constexpr int CIRCLE_VERTICES = 64;

bool isUnit(const V3& v) { return v.x == 1.0f && v.y == 1.0f && v.z == 1.0f; }

// v comes by reference so that the properties get the addresses of the live field, not of a copy.
void addXYZ(PropertyContainer* container, const char* name, V3& v) {
    auto* group = new PropertyContainer(name, 0);
    group->addTail(new PropertyFloat("x", 0, &v.x));
    group->addTail(new PropertyFloat("y", 0, &v.y));
    group->addTail(new PropertyFloat("z", 0, &v.z));
    container->addTail(group);
}

// One ring of lines (consecutive pairs, so it shows as dashes) plus any
// extra vertices the caller fills, drawn untextured at identity.
void drawLines(VertexBuffer& lines) {
    lines.commit();
    theJov->graphics->loadIdentity();
    lines.draw(nullptr, VertexBuffer::LINES, 0, -1);
}

void fillCircle(VertexBuffer& lines, int firstAngle, float radius, const V3& centre, float z, JColor color) {
    for (int i = 0; i < CIRCLE_VERTICES; ++i) {
        // 0.015625 is 1/64, so step 16 is about 1.57, a quarter turn. A firstAngle of 1 shifts the
        // dashes by one step, into the gaps of a ring started at 0.
        const double angle = double(float(i + firstAngle) * 6.28f * 0.015625f);
        lines.vertices[size_t(i)] = Vertex{
            0.0f, 0.0f, color, radius * float(std::cos(angle)) + centre.x, radius * float(std::sin(angle)) + centre.y,
            z};
    }
}

}  // namespace

Renderable::Renderable() = default;

Renderable::~Renderable() {
    // A skin that is not owned is left alone, as other objects may draw with it.
    if (bOwnsSkin && pSkin != nullptr) {
        pSkin->deleteMe();
        pSkin = nullptr;
    }
}

void Renderable::render() {
    if (bHidden) return;
    // Visibility is worked out before the counters, so the first counts objects that are not
    // hidden and the second those that also passed culling.
    calcVisibility();
    theJov->statRenderables++;
    if (!bVisible) return;
    theJov->statRenderablesDrawn++;
    JovGraphics* const graphics = theJov->graphics;
    // Without a graphics device (tests, tools) there is nothing to draw on.
    if (graphics == nullptr) return;
    setTextureMode();

    // debugLevel is shared by the whole program. The bits added below for this one object must be
    // gone again before the next is drawn, hence the restore at the end.
    const std::int32_t savedDebugLevel = theJov->debugLevel;
    // frameNumber is stamped by updateVisuals(), so this marks objects updated in the current
    // frame.
    if ((savedDebugLevel & DEBUG_SHOW_UPDATES) && theJov->frameCount == frameNumber)
        theJov->debugLevel |= DEBUG_OVERDRAW;
    if (!theJov->bRelease && theJov->eventManager != nullptr) {
        if (isHovered()) theJov->debugLevel |= DEBUG_COLLISION_CIRCLE | DEBUG_OVERDRAW;
        if (hasFocus()) theJov->debugLevel |= DEBUG_FOCUS_OUTLINE;
    }

    graphics->loadMatrix(xform);
    if (pSkin != nullptr) pSkin->draw(this);
    // The resting texture mode is modulate; the next draw may be anyone's.
    graphics->renderState.requestTextureMode(GL_MODULATE);

    if (!bSkipVisibility && (theJov->debugLevel & DEBUG_COLLISION_CIRCLE)) drawCollisionCircle();
    if (!bSkipVisibility && (theJov->debugLevel & DEBUG_BOUNDS_CIRCLE)) drawBoundsCircle();
    theJov->debugLevel = savedDebugLevel;
}

void Renderable::drawCollisionCircle() {
    VertexBuffer lines(CIRCLE_VERTICES);
    // The same scaled radius as in collide() and isPointInsideCollisionBounds(), so the ring shows
    // what those tests use. Halving the alpha turns 255 into 127.
    fillCircle(lines, 1, boundsRadius * collisionSensitivity, boundsCenter, position.z,
               JColor(255, 0, 0, std::uint8_t(color.alpha >> 1)));
    drawLines(lines);
}

void Renderable::drawBoundsCircle() {
    // The four extra vertices form a small cross at position, which need not coincide with
    // boundsCenter.
    VertexBuffer lines(CIRCLE_VERTICES + 4);
    JColor faded = color;
    faded.alpha = std::uint8_t(color.alpha >> 1);
    fillCircle(lines, 0, boundsRadius, boundsCenter, position.z, faded);
    const JColor white(255, 255, 255, 128);
    const float x = position.x, y = position.y, z = position.z;
    lines.vertices[CIRCLE_VERTICES + 0] = Vertex{0.0f, 0.0f, white, x - 3.0f, y - 3.0f, z};
    lines.vertices[CIRCLE_VERTICES + 1] = Vertex{0.0f, 0.0f, white, x + 3.0f, y + 3.0f, z};
    lines.vertices[CIRCLE_VERTICES + 2] = Vertex{0.0f, 0.0f, white, x - 3.0f, y + 3.0f, z};
    lines.vertices[CIRCLE_VERTICES + 3] = Vertex{0.0f, 0.0f, white, x + 3.0f, y - 3.0f, z};
    drawLines(lines);
}

void Renderable::setTextureMode() {
    // Taken up by the skin's draw: only a change reaches OpenGL.
    if (theJov->graphics == nullptr) return;
    // Multiplying by opaque white changes nothing, so the texture can then replace the colour
    // outright.
    const bool opaqueWhite = color.getWord() == 0xFFFFFFFFu;
    theJov->graphics->renderState.requestTextureMode(opaqueWhite ? GL_REPLACE : GL_MODULATE);
}

// The order of the steps is part of the result, since rotations and uneven scales do not commute.
// postScale and scale sit on opposite sides of the rotations, so they stretch along different axes
// once the object is turned. Unit scales and zero angles are skipped as they would change nothing.
void Renderable::applyXform(Matrix& m) {
    translateMatrix(m, position);
    if (!isUnit(postScale)) scaleMatrix(m, postScale);
    if (rotation.x != 0.0f) rotateMatrixX(m, rotation.x);
    if (rotation.y != 0.0f) rotateMatrixY(m, rotation.y);
    if (rotation.z != 0.0f) rotateMatrixZ(m, rotation.z);
    if (!isUnit(scale)) scaleMatrix(m, scale);
}

void Renderable::calcXform() {
    // Starting from postXform rather than the previous xform keeps repeated updates from piling
    // up.
    xform = postXform;
    applyXform(xform);
    if (pSkin != nullptr) pSkin->applyOrigin(xform);
    if (bHasInvXform) {
        theJov->statInvXforms++;
        // A scale of 0 on an axis leaves a matrix without an inverse, so with bHasInvXform set no
        // component of scale or postScale may be 0.
        if (!invXform.getInverse(xform)) JOV_FATAL("Matrix inversion failed.");
    }
}

void Renderable::calcBounds() {
    if (bSkipVisibility) return;
    // Uses xform, so calcXform() must have run. Without a skin the centre still follows the
    // object, while the radius keeps its earlier value.
    boundsCenter = local2world(V3(0.0f, 0.0f, 0.0f));
    if (pSkin == nullptr) return;
    const V3 corner = pSkin->getHalfSize() * xform;
    const V3 d = corner - boundsCenter;
    // The distance from centre to transformed corner: with the centre at the object's origin, a
    // half size of (3, 4, 0) and no scaling give 5.
    boundsRadius = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void Renderable::calcVisibility() {
    if (bSkipVisibility) {
        bVisible = 1;
        return;
    }
    // Outside any screen there is no camera to cull against.
    const Context* context = theJov->currentContext;
    if (context == nullptr || context->pCamera == nullptr) {
        bVisible = 1;
        return;
    }
    // The rectangle is taken at the depth of the object's centre, as what the camera sees may vary
    // with z.
    const ViewRect view = context->pCamera->getVisibleRect(boundsCenter.z);
    const float cx = boundsCenter.x, cy = boundsCenter.y, r = boundsRadius;
    // Tests the square around the circle, with y up. Touching still counts as visible: with
    // view.right 100 and cx 105, a radius of 5 is drawn and 4 is culled.
    const bool outside = view.left > cx + r || cx - r > view.right || cy - r > view.top || view.bottom > cy + r;
    bVisible = outside ? 0 : 1;
}

bool Renderable::isPointInside(V3 p) {
    if (pSkin == nullptr) return false;
    // The exact test, made in the skin's own coordinates; it needs bHasInvXform, which
    // world2local() asserts.
    return pSkin->isPointInside(world2local(p));
}

bool Renderable::isPointInsideBounds(V3 p) {
    JOV_ASSERT(!bSkipVisibility);
    return p.isInSphere(boundsCenter.x, boundsCenter.y, boundsCenter.z, boundsRadius);
}

bool Renderable::isPointInsideCollisionBounds(V3 p) {
    JOV_ASSERT(!bSkipVisibility);
    return p.isInSphere(boundsCenter.x, boundsCenter.y, boundsCenter.z, collisionSensitivity * boundsRadius);
}

bool Renderable::collide(Renderable* other) {
    JOV_ASSERT(!bSkipVisibility && !other->bSkipVisibility);
    theJov->statCollisions++;
    // Two spheres meet when their centres are within the sum of the radii: 10 and 6, both with
    // sensitivity 0.5, give a reach of 8.
    const float reach = collisionSensitivity * boundsRadius + other->collisionSensitivity * other->boundsRadius;
    return boundsCenter.isInSphere(other->boundsCenter.x, other->boundsCenter.y, other->boundsCenter.z, reach);
}

bool Renderable::boundsIntersecting(Renderable* other) {
    JOV_ASSERT(!bSkipVisibility && !other->bSkipVisibility);
    // Full radii, without the sensitivities that collide() applies.
    const float reach = boundsRadius + other->boundsRadius;
    return boundsCenter.isInSphere(other->boundsCenter.x, other->boundsCenter.y, other->boundsCenter.z, reach);
}

V3 Renderable::local2world(V3 p) {
    // The skin's own mapping comes first, then xform; world2local() undoes them in the opposite
    // order.
    const V3 q = pSkin != nullptr ? pSkin->local2world(p) : p;
    return q * xform;
}

V3 Renderable::world2local(V3 p) {
    JOV_ASSERT(bHasInvXform);
    const V3 q = p * invXform;
    return pSkin != nullptr ? pSkin->world2local(q) : q;
}

bool Renderable::isMouseInside() {
    // Answers false for an object without an inverse, where world2local() would trip its
    // assertion.
    if (bSkipVisibility || !bHasInvXform) return false;
    return isPointInside(findContext()->mouseWorld);
}

void Renderable::updateVisuals() {
    theJov->statUpdateVisuals++;
    frameNumber = theJov->frameCount;
    // calcBounds() reads the new xform, so the two may not be swapped.
    calcXform();
    calcBounds();
}

void Renderable::setScaleXY(float s) {
    scale.x = s;
    scale.y = s;
    updateVisuals();
}

void Renderable::setPostScale(V3 v) {
    postScale = v;
    updateVisuals();
}

// A write through this reference takes effect only at the next updateVisuals(), unlike
// setPostScale().
V3& Renderable::getPostScale() { return postScale; }

void Renderable::setPostScaleXY(float s) {
    postScale.x = s;
    postScale.y = s;
    updateVisuals();
}

void Renderable::setPostXform(const Matrix& m) {
    postXform = m;
    updateVisuals();
}

// A null argument leaves its field as it is, so null cannot clear the skin. All changes share a
// single update at the end.
void Renderable::setSkinAndXform(Skin* skin, const V3* newPosition, const V3* newRotation, const V3* newScale) {
    if (skin != nullptr) pSkin = skin;
    if (newPosition != nullptr) position = *newPosition;
    if (newRotation != nullptr) rotation = *newRotation;
    if (newScale != nullptr) scale = *newScale;
    updateVisuals();
}

// Deletes the skin without consulting bOwnsSkin, so nothing else may still be using it. The null
// keeps the destructor from deleting it again.
void Renderable::deleteSkin() {
    if (pSkin == nullptr) return;
    pSkin->deleteMe();
    pSkin = nullptr;
}

void Renderable::netSerialize(Packet& packet) {
    JovBase::netSerialize(packet);
    // The matrices and bounds are not among the properties, so the receiving side rebuilds them
    // from what it has read.
    if (!packet.bWriting) updateVisuals();
}

void Renderable::addPropertiesTo(PropertyContainer* container) {
    JovBase::addPropertiesTo(container);
    container->addTail(new PropertyFloat("collisionSensitivity", 0, &collisionSensitivity));
    addXYZ(container, "position", position);
    addXYZ(container, "rotation", rotation);
    addXYZ(container, "scale", scale);
    container->addTail(new PropertyJColor("color", 0, &color));
    // An owned skin is not listed; only one held by reference is.
    if (!bOwnsSkin) {
        // Sent as the skin's resource name.
        container->addTail(new PropertyPointer("pSkin", PROPERTY_RESOURCE, reinterpret_cast<JovBase**>(&pSkin),
                                               Skin::staticRuntimeClass()));
    }
}
