#include "Camera.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>

#include "DeviceView.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Camera, JovBase::staticRuntimeClass(), (createRuntimeObject<BasicLink, Camera>))

namespace {

// The far plane stops just short of a million units.
constexpr double FAR_PLANE = 999999.0;

float wholeUnits(float value) { return static_cast<float>(static_cast<std::int32_t>(value)); }

}  // namespace

Camera::Camera() {
    const DeviceView view = DeviceView::current();
    const float distance = -view.fovWidth * 0.5f;
    position = V3(0.0f, 0.0f, distance);
    eye = V3(view.offsetX, view.offsetY, distance);
    eyeTarget = V3(view.offsetX, view.offsetY, 0.0f);
}

void Camera::tick(double /*t*/, double /*dt*/) {
    const DeviceView view = DeviceView::current();
    eye = V3(wholeUnits(position.x) + view.offsetX, wholeUnits(position.y) + view.offsetY, position.z);
    eyeTarget = V3(wholeUnits(target.x) + view.offsetX, wholeUnits(target.y) + view.offsetY, target.z);
}

void Camera::render() {
    const DeviceView view = DeviceView::current();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Left and right exchanged: together with the look-at's side vector
    // (toward -x when looking along +z) world x grows to the right.
    glFrustum(1.0, -1.0, -view.aspect, view.aspect, 1.0, FAR_PLANE);
    Matrix::lookAt(eye, eyeTarget, V3(std::sin(roll), std::cos(roll), 0.0f));
    glMatrixMode(GL_MODELVIEW);
}

void Camera::postTick(double /*t*/, double /*dt*/) {}

// Measured from the target's line of sight: the centre of the field of view
// is the target at every depth, and a field-of-view unit covers k world
// units there. (Offsetting by the target's distance instead, unscaled, is
// right only on the target's own plane, and disagrees with the picture and
// with getVisibleRect at every other depth.)
V3 Camera::screenToWorld(float sx, float sy, float z) const {
    const DeviceView view = DeviceView::current();
    const float k = getScaleAtDepth(z);
    const float halfWidth = view.fovWidth * 0.5f;
    return V3(target.x + k * (sx - halfWidth), target.y + k * (sy - halfWidth * view.aspect), z);
}

V3 Camera::worldToScreen(float x, float y, float z) const {
    const DeviceView view = DeviceView::current();
    const float k = getScaleAtDepth(z);
    const float halfWidth = view.fovWidth * 0.5f;
    return V3((x - target.x) / k + halfWidth, (y - target.y) / k + halfWidth * view.aspect, z);
}

ViewRect Camera::getVisibleRect(float z) const {
    const float aspect = DeviceView::current().aspect;
    const float d = z - position.z;
    ViewRect rect;
    rect.left = target.x - d;
    rect.right = target.x + d;
    rect.top = target.y + d * aspect;
    rect.bottom = target.y - d * aspect;
    return rect;
}

float Camera::getScaleAtDepth(float z) const { return (z - eye.z) / (DeviceView::current().fovWidth * 0.5f); }
