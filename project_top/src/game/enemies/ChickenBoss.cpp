/*
 * Keeps the boss wandering through a chain of random moves: the constructor queues the first and
 * onArrive supplies the next. Each frame picks the flap picture, advances the navigator and may
 * lay an egg. A hit shifts the boss up and pays the shooter, and a kill scatters legs, smoke and
 * sparks before the common Enemy handling runs.
 */
#include "ChickenBoss.h"

#include <cstdlib>

#include "Background.h"
#include "BonusChickenLeg.h"
#include "ChickenParts.h"
#include "Explosion.h"
#include "Feather.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "QroSound.h"
#include "SurfaceChain.h"

ChickenBoss::ChickenBoss(double px) {
    const int s = currentSystem();
    chicken::initFlap(flap, myGlobal()->bmp_chickenBoss);
    hitPoints = 1000 * s + 7500;
    score = 5000 * s + 50000;
    // Integer division lowers the chance by one for every two systems: system 4 gives 6 - 2 = 4.
    dropChance[DROP_POWERUP] = 6 - s / 2;
    dropChance[DROP_WEAPON] = 1;
    constantSpeed = true;
    speed = s / 2 + 5;
    setPosition(px, -100);
    // Called by hand, as there is no earlier move whose end could ask for the first one.
    onArrive();
}

ChickenBoss::~ChickenBoss() = default;

void ChickenBoss::process() {
    pSurface = myGlobal()->bmp_chickenBoss->getSurf(flap.step());
    update();
    // One frame in ten on average. Unlike rollEgg, this ignores eggChance and makes no on-screen
    // test.
    if (std::rand() % 10 == 0) chicken::layEgg(x, y);
    Enemy::process();
}

void ChickenBoss::damage(int amount, int player) {
    y -= 10;
    Enemy::damage(amount, player);
    MyGlobal* app = myGlobal();
    GameController* game = GameController::current();
    app->wav_chickenPluck16k->playAt(x);
    // player indexes the players directly, so it must name an existing one.
    game->players[player]->addScore(HIT_POINTS_PAID);
    if (app->config.detailLevel >= 1) game->highEffects->add(new Feather(x, y, app->bmp_feather));
}

void ChickenBoss::onKilled(int player) {
    MyGlobal* app = myGlobal();
    GameController* game = GameController::current();
    app->wav_chickenDie->playAt(x);
    app->wav_explosion->playRandomPitch();
    game->background->shakeY = 22;
    for (int i = 0; i < LEGS; ++i) {
        // Legs land -50 to 49 pixels from the centre on both axes.
        const int dx = std::rand() % 100 - 50;
        const int dy = std::rand() % 100 - 50;
        game->bonuses->add(new BonusChickenLeg(x + dx, y + dy));
    }
    chicken::scatterSmoke(x, y, 6, 100, 20, 4.0);
    game->highEffects->add(new Explosion(x, y, 200, 5.0, 0.0, 2 * PI, app->bmp_sparc));
    Enemy::onKilled(player);
}

void ChickenBoss::onArrive() { chicken::randomTarget(*this, AUTO_HANDLE, AUTO_HANDLE, AUTO_HANDLE, AUTO_HANDLE); }
