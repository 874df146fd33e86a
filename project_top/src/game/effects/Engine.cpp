/*
 * While visible, steps the flame length by one toward its target, picks the picture by that length
 * and the parity of the global frame count, then runs the Sprite step.
 */
#include "Engine.h"

#include "Jov.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "Smoke.h"
#include "SurfaceChain.h"

namespace {

constexpr int PUFF_SPARCS = 5;
constexpr double PUFF_SPEED = 3.0;

}  // namespace

Engine::Engine(SurfaceChain* flames) : Sprite(0.0, 0.0, nullptr), pFlames(flames) {}

Engine::~Engine() = default;

void Engine::process() {
    if (!bVisible) return;
    int target = targetFrame;
    if (bSmoke) {
        // Overrides targetFrame for this frame only, so the flame shrinks back once bSmoke clears.
        target = FULL_THRUST;
        if (pSmokeList != nullptr && pSmokeFrames != nullptr) {
            pSmokeList->add(new Smoke(x, y, PUFF_SPARCS, PUFF_SPEED, PI / 2, PI, pSmokeFrames));
        }
    }
    if (frame < target) {
        ++frame;
    } else if (frame > target) {
        --frame;
    }
    // With frameStride 1 and frame 5, even counts show picture 5 and odd counts picture 6.
    pSurface = pFlames->getSurf(frame + (theJov->frameCount % 2) * frameStride);
    Sprite::process();
}
