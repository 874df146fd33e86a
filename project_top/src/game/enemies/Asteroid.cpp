/*
 * Flies a rock by its own velocity rather than by navigator moves, and either removes it once it
 * has left the playfield or turns it back at the view's edges. A kill makes a boom and sparks and,
 * if the rock is large enough, adds smaller rocks on headings spread around its own. The pieces
 * inherit the splitting settings, so the break-up can repeat until they are too small.
 */
#include "Asteroid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Explosion.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "Smoke.h"
#include "SurfaceChain.h"

namespace {

double fraction() { return (std::rand() & 0xFFFF) / 65536.0; }

// Kind 1 uses its own chain where one is loaded and otherwise falls back to the common pictures of
// the same size class.
SurfaceChain* chainFor(int kind, int size) {
    MyGlobal* app = myGlobal();
    const bool big = size >= Asteroid::BIG_SIZE;
    SurfaceChain* second = big ? app->asteroidKind1Big : app->asteroidKind1Small;
    if (kind == 1 && second != nullptr) return second;
    return big ? app->bmp_asteroidBig : app->bmp_asteroidSmall;
}
}  // namespace

Asteroid::Asteroid(double px, double py, int rockKind, int rockSize, double direction, double minSpeed,
                   double speedRange)
    : speed(fraction() * speedRange + minSpeed), kind(rockKind), size(rockSize), splitSpread(2 * PI) {
    vx = speed * std::cos(direction);
    vy = speed * std::sin(direction);
    // Never (almost) level: such a rock sinks instead.
    if (std::fabs(vy) < 0.5) vy = 1.0;
    hitPoints = 100 * size;
    // The speed is truncated before the multiplication, so 3.9 scores 300 just as 3.0 does.
    score = 100 * static_cast<int>(std::trunc(speed));
    setPosition(px, py);
    SurfaceChain* chain = chainFor(kind, size);
    pSurface = chain->getSurf(std::rand() % chain->frameCount);
    dropChance[DROP_POWERUP] = 25;
    dropChance[DROP_WEAPON] = 15;
    dropChance[DROP_COIN] = 30;
    dropCount[DROP_COIN] = 12;
}

Asteroid::~Asteroid() = default;

void Asteroid::process() {
    if (!bBounce) {
        // One outside the playfield that moves toward it stays.
        if ((y > 520 && vy > 0) || (y < -40 && vy < 0) || (x < -40 && vx < 0) || (x > 680 && vx > 0)) {
            bDeletePending = 1;
        }
    } else {
        // Sets the sign instead of flipping it, so a rock still beyond the edge on the next frame
        // is not sent outward again.
        if (x < 0) vx = std::fabs(vx);
        if (x > 640) vx = -std::fabs(vx);
        if (y < 0) vy = std::fabs(vy);
        if (y > 480) vy = -std::fabs(vy);
    }
    x += vx;
    y += vy;
    if (myGlobal()->config.detailLevel >= 1 && onScreen()) {
        GameController::current()->smoke->add(
            new Smoke(x, y, 1, size < BIG_SIZE ? 1.0 : 2.0, 0.0, 2 * PI, myGlobal()->bmp_smoke));
    }
    Sprite::process();
}

void Asteroid::onKilled(int player) {
    const double heading = std::atan2(vy, vx);
    myGlobal()->wav_smallBoom->playAt(x);
    GameController* game = GameController::current();
    // Spark speed grows with the rock up to size 12: size 4 gives 8 * 5 / 16 = 2.5, size 12 and
    // above give 5.
    const double n = std::min(size + 4, 16);
    game->highEffects->add(new Explosion(x, y, 50, n * 5.0 / 16.0, 0.0, 2 * PI, myGlobal()->bmp_sparc));
    // With size 12 and a step of 4 the pieces are 8, then 4, which is not larger than the step and
    // leaves nothing.
    if (size > splitStep && splitPieces > 0) {
        for (int i = 0; i < splitPieces; ++i) {
            // Centres the spread on the parent's heading: a draw of 0.5 gives the heading itself,
            // a draw of 0 half the spread less.
            double a = splitSpread * fraction() + heading - splitSpread / 2;
            while (a < 0) a += 2 * PI;
            while (a >= 2 * PI) a -= 2 * PI;
            // A piece flies at 0.875 up to just under 1.125 times its parent's speed.
            auto* piece = new Asteroid(x, y, kind, size - splitStep, a, 0.875 * speed, 0.25 * speed);
            piece->splitSpread = splitSpread;
            piece->bBounce = bBounce;
            piece->splitPieces = splitPieces;
            piece->splitStep = splitStep;
            game->enemies->add(piece);
        }
    }
    Enemy::onKilled(player);
}
