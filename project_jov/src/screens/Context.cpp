#include "Context.h"

#include "Camera.h"
#include "InputSource.h"
#include "Jov.h"
#include "JovGraphics.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Context, JovBase::staticRuntimeClass(), (createRuntimeObject<BasicLink, Context>))

namespace {

// Every screen sets itself as the engine's current screen for its own work
// and puts back what was there, so nested screens (layers, the stack and its
// top) leave it as they found it.
class CurrentContextScope {
public:
    explicit CurrentContextScope(Context* context) : saved(theJov->currentContext) { theJov->currentContext = context; }
    ~CurrentContextScope() { theJov->currentContext = saved; }
    CurrentContextScope(const CurrentContextScope&) = delete;
    CurrentContextScope& operator=(const CurrentContextScope&) = delete;

private:
    Context* saved;
};

}  // namespace

Context::Context() : pCamera(new Camera()) {}

Context::~Context() {
    delete pCamera;
    pCamera = nullptr;
}

void Context::tick(double /*t*/, double /*unusedDt*/) {
    // The pre layer runs on the values of the previous tick.
    if (pPreLayer != nullptr) {
        pPreLayer->tick(time, dt);
    }
    {
        CurrentContextScope scope(this);

        // A long frame (a load, a stall) is not applied at once. A negative
        // delta (the clock fell back after a discard window) passes through.
        double step = theJov->getFrameDelta();
        if (step > theJov->maxFrameDuration) {
            step = theJov->maxFrameDuration;
        }
        step *= timeScale;
        dt = step;
        time += step;

        if (lifetime != 0.0 && time > lifetime) {
            bFinished = true;
        }
        if (pCamera != nullptr) {
            pCamera->tick(time, dt);
            trackMouse();
        }
        tickContents(time, dt);
        if (pCamera != nullptr) {
            pCamera->postTick(time, dt);
        }
    }
    if (pPostLayer != nullptr) {
        pPostLayer->tick(time, dt);
    }
}

void Context::render() {
    if (pPreLayer != nullptr) {
        pPreLayer->render();
    }
    {
        CurrentContextScope scope(this);
        // Without a graphics device (tests, tools) there is nothing to clear
        // or project; the contents still get their render pass.
        JovGraphics* const graphics = theJov->graphics;
        // Only the all-zero colour means no clear: opaque black clears.
        if (graphics != nullptr && clearColor.getWord() != 0) {
            graphics->clear(clearColor);
        }
        Matrix savedProjection;
        if (graphics != nullptr) {
            graphics->getProjectionMatrix(savedProjection);
            if (pCamera != nullptr) {
                pCamera->render();
            }
        }
        renderContents();
        if (graphics != nullptr) {
            graphics->setProjectionMatrix(savedProjection);
        }
    }
    if (pPostLayer != nullptr) {
        pPostLayer->render();
    }
}

void Context::tickContext(double t, double dt) { tick(t, dt); }

void Context::renderContext() { render(); }

void Context::onActivate(bool /*bFirst*/) {}

void Context::onDeactivate(bool /*bFinal*/) {}

void Context::tickContents(double t, double dt) { JovBase::tick(t, dt); }

void Context::renderContents() { JovBase::render(); }

V3* Context::updateMouseWorld() {
    if (pCamera != nullptr) {
        trackMouse();
    }
    return &mouseWorld;
}

V3 Context::transformFromContext(const Context* other, const V3& point) const {
    const V3 seen = other->pCamera->worldToScreen(point.x, point.y, point.z);
    return pCamera->screenToWorld(seen.x, seen.y, point.z);
}

void Context::trackMouse() {
    // Without an input device there is no mouse to follow.
    const InputSource* input = InputSource::get();
    if (input == nullptr) {
        return;
    }
    const V3 mouse = input->getMousePosition();
    prevMouseWorld = mouseWorld;
    mouseWorld = pCamera->screenToWorld(mouse.x, mouse.y, 0.0f);
    mouseWorldMotion = mouseWorld - prevMouseWorld;
}
