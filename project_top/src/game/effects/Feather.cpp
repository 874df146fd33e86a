#include "Feather.h"

#include <cstdlib>

#include "SurfaceChain.h"

namespace {

constexpr double EASE = 0.5;
constexpr double FALL = 2.0;

}  // namespace

// The draws go in this order: vx, vy, life, then the counter's start and direction.
Feather::Feather(double px, double py, SurfaceChain* frames)
    : Sprite(px, py, nullptr),
      vx(std::rand() % 20 - 10),
      vy(std::rand() % 20 - 10),
      life(std::rand() % 50 + 50),
      flutter(0, 15, -1, 0),
      pFrames(frames) {}

Feather::~Feather() = default;

void Feather::process() {
    pSurface = pFrames->getSurf(flutter.step() / 2);
    if (vx > 0.0) vx -= EASE;
    if (vx < 0.0) vx += EASE;
    if (vy > 0.0) vy -= EASE;
    if (vy < 0.0) vy += EASE;
    x += vx;
    y += FALL + vy;
    Sprite::process();
    --life;
    if (life <= 0) bDeletePending = 1;
}
