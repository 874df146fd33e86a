#include "CameraBlender.h"

#include <algorithm>
#include <cmath>

#include "CameraMover.h"
#include "DeviceView.h"

namespace {

constexpr float FLOOR_Y = -4.0f;
constexpr double SHAKE_FREQUENCY = 32.0;

}  // namespace

CameraBlender::CameraBlender() : basePosition(position) {}

CameraBlender::~CameraBlender() = default;

void CameraBlender::shake(double strength, double duration) {
    shakeStrength = strength;
    shakeDuration = duration;
    shakeTime = 0.0;
}

void CameraBlender::postTick(double t, double dt) {
    V3 blended = basePosition;
    BasicLink* previous = nullptr;
    for (BasicLink* node = head; node != nullptr;) {
        BasicLink* const next = node->next;
        if (!node->isLive()) {
            node = next;
            continue;
        }
        // Only movers take part; anything else in the list is left alone.
        auto* mover = dynamic_cast<CameraMover*>(node);
        if (mover != nullptr) {
            if (mover->delay > 0.0) {
                // It joins in the frame after its delay ran out.
                mover->delay -= dt;
            } else {
                mover->tick(t, dt);
                blended = V3(blended, mover->position, mover->weight, mover->curve);
                // A full-weight mover hides what came before it: prune one per frame.
                if (previous != nullptr && mover->weight >= 1.0f) {
                    remove(previous);
                    delete previous;
                }
            }
            previous = mover;
        }
        node = next;
    }

    position = blended;
    target.x = blended.x;
    target.y = blended.y;

    if (shakeDuration > shakeTime) {
        shakeTime = std::clamp(shakeTime + dt, 0.0, shakeDuration);
        roll = float((shakeDuration - shakeTime) * shakeStrength * std::cos(SHAKE_FREQUENCY * shakeTime));
    }

    // Unlike the plain camera's tick, nothing snaps to whole units: the
    // blend glides.
    const DeviceView view = DeviceView::current();
    eye = V3(view.offsetX + position.x, view.offsetY + position.y, position.z);
    eyeTarget = V3(view.offsetX + target.x, view.offsetY + target.y, target.z);
}

void CameraBlender::jumpTo(float x, float y, float z, bool keepAboveFloor) {
    basePosition = V3(x, y, z);
    position = basePosition;
    target.x = x;
    target.y = y;
    if (keepAboveFloor) {
        const ViewRect view = getVisibleRect(0.0f);
        if (view.bottom < FLOOR_Y) {
            const float raise = FLOOR_Y - view.bottom;
            basePosition.y += raise;
            position.y += raise;
            target.y += raise;
        }
    }
    deleteChildren();
}
