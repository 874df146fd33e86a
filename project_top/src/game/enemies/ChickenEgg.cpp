/*
 * Drops a shootable egg by its own speed, without navigator moves, and on a kill within the screen
 * puts a free-form chicken in its place.
 */
#include "ChickenEgg.h"

#include <algorithm>
#include <cstdlib>

#include "ChickenFreeForm.h"
#include "ChickenParts.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MyGlobal.h"
#include "QroSound.h"

ChickenEgg::ChickenEgg(double px, double py, int fallSpeed) {
    const int s = currentSystem();
    hitPoints = 10 * s + 100;
    score = 100 * s + 1000;
    x = px;
    y = py;
    pSurface = myGlobal()->bmp_egg96;
    speed = fallSpeed;
}

ChickenEgg::~ChickenEgg() = default;

void ChickenEgg::process() {
    y += speed;
    // Goes straight to the Sprite step, bypassing Enemy::process, as the egg moves y itself.
    Sprite::process();
    if (y > 520) bDeletePending = 1;
}

void ChickenEgg::onKilled(int player) {
    if (onScreen()) {
        chicken::smokeBurst(x, y);
        myGlobal()->wav_chickenPluck->playAt(x);
        // In system 2 the kind is 0 to 2; from system 7 on it is 0 to 7.
        const int kind = std::rand() % std::min(currentSystem() + 1, 8);
        auto* hatchling = new ChickenFreeForm(x, y, kind, 0.0);
        hatchling->eggChance = eggChance / 2;
        GameController::current()->enemies->add(hatchling);
    }
    Enemy::onKilled(player);
}
