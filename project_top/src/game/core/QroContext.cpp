/*
 * Ties a screen's camera offset and local time to the context's callbacks: activation restores the
 * saved offset, deactivation stores the current one, and each tick records the time that isAtTime
 * tests. A CameraOffset must be installed before a screen is activated or deactivated.
 */
#include "QroContext.h"

#include "CameraOffset.h"
#include "ContextManager.h"
#include "Global.h"
#include "RadialFader.h"

QroContext::QroContext() { bShowPointer = false; }

QroContext::~QroContext() = default;

void QroContext::onActivate(bool firstTime) {
    Context::onActivate(firstTime);
    restoreCameraOffset();
}

void QroContext::onDeactivate(bool leaving) {
    Context::onDeactivate(leaving);
    saveCameraOffset();
    if (leaving) onQuit();
}

void QroContext::tickContents(double t, double dt) {
    Context::tickContents(t, dt);
    time = t;
}

void QroContext::renderContents() {
    Context::renderContents();
    process();
}

void QroContext::process() {}

void QroContext::restoreCameraOffset() {
    CameraOffset& offset = CameraOffset::get();
    offset.x = savedCameraX;
    offset.y = savedCameraY;
    RadialFader* fader =
        pGlobal != nullptr && pGlobal->contextManager != nullptr ? pGlobal->contextManager->pRadialFader : nullptr;
    if (fader == nullptr) return;
    if (bFadeIn) {
        // Closes the fader at once; the target of 0 set below then opens it. Without bFadeIn the
        // level stays as it was.
        fader->level = 1.0f;
        fader->target = 1.0f;
    }
    fader->target = 0.0f;
}

void QroContext::saveCameraOffset() {
    const CameraOffset& offset = CameraOffset::get();
    savedCameraX = offset.x;
    savedCameraY = offset.y;
}

void QroContext::onQuit() {}

// With time 2.0 and dt 0.5, a trigger at 2.0 fires, but one at 1.5 does not, as it belonged to the
// tick before.
bool QroContext::isAtTime(double at) const { return at <= time && at > time - dt; }
