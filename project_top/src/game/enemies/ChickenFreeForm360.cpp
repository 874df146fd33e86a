/*
 * Chases by aiming each new move near the ship of a randomly chosen active player, and draws the
 * chicken facing along its velocity. The ship's place is read once, when the move is queued, so
 * the chicken flies to where the ship was. Arriving off screen removes it, and with bLeaveScreen
 * set it is also removed in mid-flight.
 */
#include "ChickenFreeForm360.h"

#include <cmath>
#include <cstdlib>

#include "ChickenParts.h"
#include "GameController.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShipDefault.h"
#include "QroSound.h"
#include "SurfaceChain.h"

ChickenFreeForm360::ChickenFreeForm360(double x, double y, double delay) : heading(PI / 2) {
    chicken::setStartValues(*this, 100 * currentSystem() + 1000);
    constantSpeed = true;
    speed = 5.0;
    setPosition(x, y);
    addWait(delay);
}

ChickenFreeForm360::~ChickenFreeForm360() = default;

void ChickenFreeForm360::process() {
    // At near-zero velocity the direction means little, so the last heading is kept.
    if (std::fabs(velocity.x) + std::fabs(velocity.y) >= 0.1) heading = std::atan2(velocity.y, velocity.x);
    flap.step();
    if (bLeaveScreen && ((y > 520 && velocity.y > 0) || (y < -40 && velocity.y < 0) || (x < -40 && velocity.x < 0) ||
                         (x > 680 && velocity.x > 0))) {
        bDeletePending = 1;
    }
    MyGlobal* app = myGlobal();
    // Pictures lie in groups of 8 per heading: heading frame 3 with flap 2 is picture 3 * 8 + 2 =
    // 26.
    pSurface = app->bmp_chicken360->getSurf(flap.value + FLAPS * app->angleToFrame(heading, HEADINGS));
    update();
    chicken::rollEgg(*this);
    Enemy::process();
}

void ChickenFreeForm360::onKilled(int player) {
    chicken::dieInSmoke(x, y);
    Enemy::onKilled(player);
}

void ChickenFreeForm360::damage(int amount, int player) {
    y -= 10;
    Enemy::damage(amount, player);
}

void ChickenFreeForm360::onArrive() {
    if (!onScreen()) {
        bDeletePending = 1;
        return;
    }
    GameController* game = GameController::current();
    const int target = game->randomActivePlayer();
    // A negative index means there is no ship to aim at, and no move is queued.
    if (target < 0) return;
    const int a = std::rand() % 50;
    const int b = std::rand() % 50;
    const PlayerShipDefault* ship = game->players[target]->ship;
    // The aim is off by -25 to 24 pixels on each axis.
    addMove(ship->x + b - 25, ship->y + a - 25, AUTO_HANDLE, AUTO_HANDLE, AUTO_HANDLE, AUTO_HANDLE, 0);
}
