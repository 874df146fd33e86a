/*
 * Scales the common chicken behaviour by the system in play and feeds its results into the running
 * game: eggs join the enemy shots and smoke joins the high effects. The start values and score
 * base also work without a running game, taking system 0, while the egg and smoke helpers use the
 * current controller directly and need one. No state is kept here; what changes is the Enemy or
 * counter passed in.
 */
#include "ChickenParts.h"

#include <cstdlib>

#include "Egg.h"
#include "Enemy.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PingPongCounter.h"
#include "QroSound.h"
#include "Smoke.h"
#include "SurfaceChain.h"

namespace {

int systemInPlay() {
    const GameController* game = GameController::current();
    return game != nullptr ? game->system : 0;
}
}  // namespace

namespace chicken {

void setStartValues(Enemy& enemy, int scoreBase) {
    const int s = systemInPlay();
    enemy.hitPoints = 100 * s + 100;
    enemy.score = scoreBase;
    // Ordered by drop kind. In system 10 the first three chances are 40, 20 and 20.
    const int chances[Enemy::DROP_KINDS] = {60 - 2 * s, 30 - s, 30 - s, 30, 1};
    for (int kind = 0; kind < Enemy::DROP_KINDS; ++kind) {
        enemy.dropChance[kind] = chances[kind];
        enemy.dropCount[kind] = kind == Enemy::DROP_COIN ? 12 : 1;
    }
}

int kindScore(int kind) { return (kind + systemInPlay()) * 100 + 1000; }

void initFlap(PingPongCounter& flap) { initFlap(flap, myGlobal()->bmp_chicken[0]); }

void initFlap(PingPongCounter& flap, SurfaceChain* chain) {
    const int last = chain->frameCount - 1;
    // A single picture leaves no range to draw a start from.
    if (last <= 0) {
        flap.init(0, 0, 0, 1);
        return;
    }
    // The upper bound is the last picture's index, so a chain of 8 frames flaps over 0 to 7.
    flap.init(0, last, -1, 0);
}

Surface* frameFor(int kind, int flap) {
    MyGlobal* app = myGlobal();
    // Kind 14 tries chain 6, then chain 4, then chain 0, and takes the first one present.
    SurfaceChain* chain = app->bmp_chicken[kind % 8];
    // Only some kinds may have pictures of their own.
    if (chain == nullptr) chain = app->bmp_chicken[kind % 5];
    if (chain == nullptr) chain = app->bmp_chicken[0];
    return chain->getSurf(flap);
}

void layEgg(double x, double y) {
    // System 0 gives 2 to 5 and system 6 gives 2 to 11, before Egg adds its share for the
    // difficulty.
    const int speed = std::rand() % (systemInPlay() + 4) + 2;
    GameController::current()->enemyShots->add(new Egg(x, y, PI / 2, speed));
    myGlobal()->wav_eggDrop->playAt(x);
}

void rollEgg(Enemy& enemy) {
    // eggChance is a divisor and must not be 0. The draw comes before the screen test, so a
    // chicken off screen uses up a random number too.
    if (std::rand() % enemy.eggChance != 0) return;
    if (!enemy.isOnScreenX() || !enemy.isOnScreenY()) return;
    layEgg(enemy.x, enemy.y);
}

void smokeBurst(double x, double y) { smokeBurst(x, y, 35, 2.0); }

void smokeBurst(double x, double y, int sparks, double maxSpeed) {
    GameController::current()->highEffects->add(new Smoke(x, y, sparks, maxSpeed, 0.0, 2 * PI, myGlobal()->bmp_smoke));
}

void scatterSmoke(double x, double y, int count, int range, int sparks, double maxSpeed) {
    for (int i = 0; i < count; ++i) {
        // A range of 100 gives offsets of -50 to 49; range must be above 0.
        const int dx = std::rand() % range - range / 2;
        const int dy = std::rand() % range - range / 2;
        smokeBurst(x + dx, y + dy, sparks, maxSpeed);
    }
}

void dieInSmoke(double x, double y) {
    smokeBurst(x, y);
    myGlobal()->wav_chickenHit->playAt(x);
}

void randomTarget(Enemy& enemy, double startHandleX, double startHandleY, double endHandleX, double endHandleY) {
    // Separate statements fix the order of the draws, y's before x's; within one call's arguments
    // the order would be unspecified.
    const int a = std::rand();
    const int b = std::rand();
    enemy.addMove(b % 560 + 40, a % 240 + 40, startHandleX, startHandleY, endHandleX, endHandleY, 0);
}

}  // namespace chicken
