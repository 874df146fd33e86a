/*
 * Throws a coin up from its starting point, lets it fall and bounce between the side walls, and
 * removes it when it is too slow to bounce again. Collecting pays points and one coin.
 */
#include "BonusCoin.h"

#include <cmath>
#include <cstdlib>

#include "GameController.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShip.h"
#include "QroSound.h"
#include "SurfaceChain.h"

namespace {
constexpr double FLOOR = 460.0;
}  // namespace

BonusCoin::BonusCoin(double px, double py) {
    x = px;
    y = py;
    // The angle lies between -PI and 0, and y grows downward, so the throw never starts downward.
    const double a = fraction() * -PI;
    const double s = fraction() * 10;
    vx = std::cos(a) * s * 0.5;
    vy = std::sin(a) * s;
    SurfaceChain* coins = myGlobal()->bmp_coin;
    pSurface = coins->getSurf(std::rand() % coins->frameCount);
}

BonusCoin::~BonusCoin() = default;

void BonusCoin::process() {
    x += vx;
    y += vy;
    if (y > FLOOR) {
        if (std::fabs(vy) < 0.5) {
            bDeletePending = 1;
        } else {
            vy = -std::fabs(vy * 0.5);
        }
    } else {
        vy += 0.5;
    }
    // The sign is set, not flipped, so a coin still outside on the next frame keeps heading back
    // in.
    if (x < 0) vx = std::fabs(vx);
    if (x > 640) vx = -std::fabs(vx);
    Sprite::process();
}

void BonusCoin::collect(PlayerShip* ship) {
    PlayerData* data = GameController::current()->players[ship->player].get();
    data->addScore(POINTS);
    data->addCoins(1);
    bubble();
    myGlobal()->wav_coinBounce->playAt(x);
    Bonus::collect(ship);
}
