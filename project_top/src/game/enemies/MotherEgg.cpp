/*
 * Runs a boss whose crackStage decides its fire pattern, its hit point refills and the chickens it
 * releases. damage() intercepts hits that would kill, turning the first six into cracks, and
 * passes the remaining damage to Enemy. Movement is a state machine: onStateChange() queues moves
 * and onArrive() reacts once the navigator's queue is empty. Shots, chickens, pickups and effects
 * are handed to the current game's lists.
 */
#include "MotherEgg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Background.h"
#include "BonusPowerUp.h"
#include "ChickenFreeForm.h"
#include "ChickenParts.h"
#include "EnemyBulletNeutron.h"
#include "Explosion.h"
#include "GameController.h"
#include "Jov.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShipDefault.h"
#include "QroSound.h"
#include "SurfaceChain.h"

namespace {

double fraction() { return (std::rand() & 0xFFFF) / 65536.0; }
}  // namespace

// setPosition() comes first because it empties the waypoint queue, and the descent's move is
// queued there by onStateChange().
MotherEgg::MotherEgg() {
    setPosition(320, -100);
    speed = 2.0;
    hitPoints = 10000;
    score = 250000;
    pSurface = myGlobal()->bmp_motherEgg->getSurf(0);
    setState(STATE_DESCEND, 0.0);
    myGlobal()->wav_suspense->playRandomPitch();
}

MotherEgg::~MotherEgg() = default;

void MotherEgg::process() {
    update();
    fire();
    Enemy::process();
}

void MotherEgg::fire() {
    const int frame = theJov->frameCount;
    JovListOwner* shots = GameController::current()->enemyShots.get();
    if (crackStage >= 5) {
        // Fires in bursts: 25 frames on, 25 off, with a shot on frames divisible by 4. Frames 0 to
        // 24 give seven shots, frames 25 to 49 none.
        if ((frame / 25) % 2 != 0 || frame % 4 != 0) return;
        GameController* game = GameController::current();
        const int target = game->randomActivePlayer();
        if (target >= 0) {
            const PlayerShipDefault* ship = game->players[target]->ship;
            shots->add(new EnemyBulletNeutron(x, y, std::atan2(ship->y - y, ship->x - x), 10.0));
        }
        myGlobal()->wav_laserLow->playRandomPitch();
        return;
    }
    if (frame % 50 != 0) return;
    // Stages 0 and 1 fire 4 shots, 2 and 3 fire 8, and stage 4 fires 16, spread evenly from a
    // random first angle.
    const int count = crackStage <= 1 ? 4 : crackStage <= 3 ? 8 : 16;
    const double a = fraction() * 2 * PI;
    for (int k = 0; k < count; ++k) shots->add(new EnemyBulletNeutron(x, y, a + k * 2 * PI / count, 5.0));
    myGlobal()->wav_laserLow->playRandomPitch();
}

// System 3 ends the fight at the second crack, system 6 at the fourth.
bool MotherEgg::leavesNow() const {
    const int system = currentSystem();
    return (system == 3 && crackStage > 1) || (system == 6 && crackStage > 3);
}

void MotherEgg::damage(int amount, int player) {
    // The upward knock grows with the cracks, 6 pixels at stage 3, and Enemy::process() then draws
    // the sprite back to its path.
    if (!invulnerable) y -= 2 * crackStage;
    GameController* game = GameController::current();
    game->players[player]->addScore(HIT_POINTS_PAID);
    // Only a hit that would empty the hit points goes on to crack the shell; after the sixth crack
    // such a hit kills.
    if (hitPoints - amount > 0 || crackStage > 5) {
        Enemy::damage(amount, player);
        return;
    }
    // The refill uses the stage before the increment, and the hit is still subtracted at the end.
    // At stage 0 with 100 points left, a hit of 300 gives 10100, then 9800.
    hitPoints += 10000 + 5000 * crackStage;
    ++crackStage;
    game->bonuses->add(new BonusPowerUp(x, y, false));
    MyGlobal* app = myGlobal();
    if (crackStage <= 5) app->wav_crack->playRandomPitch();
    pSurface = app->bmp_motherEgg->getSurf(crackStage);
    const double eighth = PI / 8;
    auto five = [] { releaseRing(5, 0.0, PI / 4, -60, 100, 200, 100); };
    auto nine = [eighth] { releaseRing(9, 0.0, eighth, -60, 150, 200, 150); };
    switch (crackStage) {
        case 1: five(); break;
        case 3:
            nine();
            five();
            break;
        case 5:
            releaseRing(7, eighth, eighth, -240, 300, 0, 100);
            nine();
            five();
            break;
        case 6:
            game->highEffects->add(new Explosion(x, y, 200, 5.0, 0.0, 2 * PI, app->bmp_sparc));
            app->wav_explosionMedium->playRandomPitch();
            // This starts the roaming: entering STATE_ROAM queues nothing, so until now the egg
            // has stayed where its descent ended.
            roamMove();
            break;
        default: break;
    }
    if (leavesNow()) setState(STATE_LEAVE, 0.0);
    Enemy::damage(amount, player);
}

void MotherEgg::releaseRing(int chickens, double firstAngle, double step, double startY, double radiusX, double placeY,
                            double radiusY) {
    const int system = currentSystem();
    for (int i = 0; i < chickens; ++i) {
        const double a = firstAngle + i * step;
        // Stronger systems mix in more kinds: system 3 picks from 0 to 3, and from system 7 on the
        // range stays 0 to 7.
        const int kind = std::rand() % std::min(system + 1, 8);
        auto* chicken = new ChickenFreeForm(320 + 400 * std::cos(a), startY, kind, 0.0);
        // Integer division makes eggs likelier in steps: system 5 gives 500 / 3 = 166.
        chicken->eggChance = 500 / (system / 2 + 1);
        // The angle grows downward on screen. With five chickens at steps of PI / 4, placeY 200
        // and both radii 100, the third has angle PI / 2 and settles at (320, 300).
        chicken->addMove(320 + radiusX * std::cos(a), placeY + radiusY * std::sin(a), AUTO_HANDLE, AUTO_HANDLE,
                         AUTO_HANDLE, AUTO_HANDLE, 0);
        // It holds its place.
        chicken->addWait(10000.0);
        GameController::current()->enemies->add(chicken);
    }
}

void MotherEgg::roamMove() {
    const int py = 50 + std::rand() % 400;
    const int px = 50 + std::rand() % 540;
    addMove(px, py, AUTO_HANDLE, AUTO_HANDLE, 0, 0, 0);
}

void MotherEgg::onStateChange() {
    if (state == STATE_DESCEND) {
        addMove(320, 200, AUTO_HANDLE, AUTO_HANDLE, 0, 0, 0);
    } else if (state == STATE_LEAVE) {
        // Hits no longer reduce the hit points on the way out. The exit move queues behind moves
        // still pending, and deletion waits until they are all flown.
        invulnerable = true;
        addMove(320, -100, AUTO_HANDLE, AUTO_HANDLE, 0, 0, 0);
    }
}

void MotherEgg::onArrive() {
    switch (state) {
        case STATE_DESCEND: setState(STATE_ROAM, 0.0); break;
        // Queueing the next leg here keeps the roaming going, because onArrive() is called again
        // only after another waypoint has been flown.
        case STATE_ROAM: roamMove(); break;
        case STATE_LEAVE: bDeletePending = 1; break;
        default: break;
    }
}

void MotherEgg::onKilled(int player) {
    MyGlobal* app = myGlobal();
    GameController* game = GameController::current();
    app->wav_explosion->playRandomPitch();
    game->background->shakeY = 32;
    for (const std::unique_ptr<PlayerData>& data : game->players) {
        if (data->bCheatsAllowed != 0 || !data->isActive()) continue;
        // Three lives and two missiles pay 75000 + 20000 = 95000, to active players without
        // cheats, whoever fired the last shot.
        data->addScore(data->lives * 25000);
        data->addScore(data->missiles * 10000);
    }
    chicken::scatterSmoke(x, y, 5, 150, 100, 4.0);
    game->highEffects->add(new Explosion(x, y, 250, 5.0, 0.0, 2 * PI, app->bmp_sparc));
    Enemy::onKilled(player);
}
