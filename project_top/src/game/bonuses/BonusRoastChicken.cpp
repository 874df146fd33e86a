/*
 * Throws a chicken that falls and bounces with its speed halved each time, then counts down at
 * rest. Collecting pays through the HUD award and adds food.
 */
#include "BonusRoastChicken.h"

#include <cmath>
#include <cstdlib>

#include "GameController.h"
#include "Language.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerHUDBonus.h"
#include "PlayerShip.h"
#include "QroSound.h"

namespace {
constexpr double FLOOR = 460.0;
}

BonusRoastChicken::BonusRoastChicken(double px, double py) {
    x = px;
    y = py;
    throwAnywhere(vx, vy);
    pSurface = myGlobal()->bmp_roastchicken;
}

BonusRoastChicken::~BonusRoastChicken() = default;

void BonusRoastChicken::process() {
    if (timer > 0 && --timer == 0) bDeletePending = 1;
    x += vx;
    y += vy;
    if (y > FLOOR) {
        if (std::fabs(vy) < 0.5) {
            vx = vy = 0.0;
            // Drawn once: later frames at rest find the timer running and leave it alone.
            if (timer == 0) timer = std::rand() % 50 + 10;
        } else {
            vy = -std::fabs(vy * 0.5);
        }
    } else {
        // Half the pull a chicken leg has, so the same throw flies higher and longer.
        vy += 0.25;
    }
    Sprite::process();
}

void BonusRoastChicken::collect(PlayerShip* ship) {
    myGlobal()->wav_chompBig->playAt(x);
    PlayerHUDBonus::award(ship->player, Language::BONUSAPPETITE, POINTS, 4);
    GameController::current()->players[ship->player]->addFood(FOOD);
    Bonus::collect(ship);
}
