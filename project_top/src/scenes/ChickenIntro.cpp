/*
 * Moves a flapping chicken sideways each frame, with a picture set picked from its starting speed.
 */
#include "ChickenIntro.h"

#include "MyGlobal.h"
#include "SurfaceChain.h"

namespace {

constexpr int LAST_WING_FRAME = 7;

}  // namespace

// The set is chosen once, so changing speed later alters the flight but not the picture size or
// facing.
ChickenIntro::ChickenIntro(double px, double py, double chickenSpeed)
    : Sprite(px, py, nullptr), speed(chickenSpeed), flap(0, LAST_WING_FRAME, -1, 0), pFrames(framesFor(chickenSpeed)) {}

ChickenIntro::~ChickenIntro() = default;

SurfaceChain* ChickenIntro::framesFor(double chickenSpeed) {
    const MyGlobal* app = myGlobal();
    if (chickenSpeed < 0.0) return app->bmp_chickenIntro40Left;
    if (chickenSpeed >= 4.0) return app->bmp_chickenIntro160;
    if (chickenSpeed >= 2.0) return app->bmp_chickenIntro80;
    return app->bmp_chickenIntro40;
}

void ChickenIntro::process() {
    // An extra step whose result is dropped; only the next one picks a picture.
    if (bHit) flap.step();
    pSurface = pFrames->getSurf(flap.step());
    x += speed;
    Sprite::process();
}
