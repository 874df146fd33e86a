/*
 * Sinks at a steady speed drawn at creation, by changing position.y directly instead of queueing
 * moves, and rolls for eggs on the way down. Past the bottom it is just marked for deletion, while
 * a kill on screen also frees a chicken.
 */
#include "ChickenUmbrella.h"

#include <cstdlib>

#include "ChickenFreeForm.h"
#include "ChickenParts.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "SurfaceChain.h"

namespace {
constexpr int FREED_KIND = 4;
}

ChickenUmbrella::ChickenUmbrella(double px, double py) {
    const int s = currentSystem();
    chicken::initFlap(flap, myGlobal()->bmp_umbrella);
    hitPoints = 10 * s + 100;
    score = 50 * s + 1000;
    dropChance[DROP_COIN] = 1;
    setPosition(px, py);
    // The navigator only carries the falling speed; it never moves it.
    speed = std::rand() % (s / 2 + 1) + 2;
}

ChickenUmbrella::~ChickenUmbrella() = default;

void ChickenUmbrella::process() {
    pSurface = myGlobal()->bmp_umbrella->getSurf(flap.step());
    chicken::rollEgg(*this);
    // In system 4 the speed is 2 to 4 pixels a frame, from a draw of 0 to 2 plus 2.
    position.y += speed;
    if (y > 520) bDeletePending = 1;
    Enemy::process();
}

void ChickenUmbrella::damage(int amount, int player) {
    y -= 10;
    Enemy::damage(amount, player);
}

void ChickenUmbrella::onKilled(int player) {
    chicken::smokeBurst(x, y);
    myGlobal()->wav_chickenPluck->playAt(x);
    if (onScreen()) {
        auto* freed = new ChickenFreeForm(x, y + 12, FREED_KIND, 0.0);
        // Half the number makes the freed chicken lay about twice as often as it did under the
        // umbrella.
        freed->eggChance = eggChance / 2;
        GameController::current()->enemies->add(freed);
    }
    Enemy::onKilled(player);
}
