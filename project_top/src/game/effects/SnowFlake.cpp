/*
 * Drops a flake at its layer's speed, sways it by a sine around baseX and shifts that centre by
 * whole view widths until it lies within the camera's current 640 pixels.
 */
#include "SnowFlake.h"

#include <cmath>
#include <cstdlib>

#include "CameraOffset.h"
#include "MathConstants.h"
#include "SurfaceChain.h"

namespace {

constexpr double PHASE_STEP = 0.1;
constexpr double BOTTOM = 485.0;

// Keeps 16 bits of the draw, so the result is at least 0 and below 1.
double fraction() { return (std::rand() & 0xFFFF) / 65536.0; }

}  // namespace

SnowFlake::SnowFlake(int flakeLayer, SurfaceChain* frames) : Sprite(0.0, 0.0, nullptr), layer(flakeLayer) {
    // The draws go in this order.
    baseX = std::rand() % 640;
    y = std::rand() % 480;
    phase = fraction() * TWO_PI;
    fallSpeed = 2 * layer + 1 + fraction();
    pSurface = frames->getSurf(layer * 3 + std::rand() % 3);
}

SnowFlake::~SnowFlake() = default;

void SnowFlake::process() {
    const double cameraX = CameraOffset::get().x;
    while (cameraX > baseX) baseX += 640;
    while (baseX > cameraX + 640) baseX -= 640;
    y += fallSpeed;
    x = (4 * layer + 4) * std::sin(phase) + baseX;
    phase += PHASE_STEP;
    Sprite::process();
    // Subtracting rather than resetting to 0 keeps the overshoot: 487 becomes 2.
    if (y > BOTTOM) y -= BOTTOM;
}
