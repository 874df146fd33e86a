// The engine's frame time and frame delta, taken from the frame pacer.
#include "InputSource.h"
#include "Jov.h"

namespace {

// Key codes of the input device's numbering.
constexpr int DIK_F10 = 68;
constexpr int DIK_F11 = 87;

constexpr double FAST_WARP = 5.0;
constexpr double SLOW_WARP = 10.0;

}  // namespace

double Jov::getFrameTime() const { return timer.frameStart; }

double Jov::getFrameDelta() const {
    double delta = timer.frameStart - timer.previousFrameStart;
    // Debug builds of a session can run the whole world fast or slow; F11
    // wins when both keys are held.
    const InputSource* input = InputSource::get();
    if (!bRelease && input != nullptr) {
        if (input->isKeyDown(DIK_F11)) {
            delta *= FAST_WARP;
        } else if (input->isKeyDown(DIK_F10)) {
            delta /= SLOW_WARP;
        }
    }
    return delta;
}
