/*
 * Moves a spinning leg under gravity, halves its speed at each bounce and starts a countdown once
 * it rests. The angle picks the picture on each frame, and collecting pays points and one food.
 */
#include "BonusChickenLeg.h"

#include <cmath>
#include <cstdlib>

#include "GameController.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShip.h"
#include "QroSound.h"

namespace {
constexpr double FLOOR = 460.0;
}  // namespace

BonusChickenLeg::BonusChickenLeg(double px, double py) {
    x = px;
    y = py;
    throwAnywhere(vx, vy);
    angle = fraction() * 2 * PI;
    spin = fraction() * PI / 2 - PI / 4;
    pSurface = myGlobal()->surfaceForAngle(angle, myGlobal()->bmp_chickenLeg);
}

BonusChickenLeg::~BonusChickenLeg() = default;

void BonusChickenLeg::process() {
    if (timer > 0 && --timer == 0) bDeletePending = 1;
    x += vx;
    y += vy;
    if (y > FLOOR) {
        if (std::fabs(vy) >= 0.5) {
            angle += spin;
            // The speed is forced upward, not flipped: 8 becomes -4. A leg still below the floor
            // on the next frame goes on rising, at half the speed again.
            vy = -std::fabs(vy * 0.5);
        } else {
            vx = vy = spin = 0.0;
            // A resting leg comes here on every frame, so the countdown is drawn only while none
            // is running.
            if (timer == 0) timer = std::rand() % 50 + 10;
        }
    } else {
        vy += 0.5;
        angle += spin;
    }
    // One correction is enough, as spin stays within an eighth of a turn either way.
    if (angle < 0) angle += 2 * PI;
    if (angle >= 2 * PI) angle -= 2 * PI;
    pSurface = myGlobal()->surfaceForAngle(angle, myGlobal()->bmp_chickenLeg);
    Sprite::process();
}

void BonusChickenLeg::collect(PlayerShip* ship) {
    myGlobal()->wav_chomp->playAt(x);
    PlayerData* data = GameController::current()->players[ship->player].get();
    data->addScore(POINTS);
    data->addFood(1);
    Bonus::collect(ship);
}
