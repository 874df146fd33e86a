/*
 * Runs the sergeant as a state machine spread over two hooks: onArrive moves on when a flight
 * ends, and onStateChange starts what the new state needs. The path is drop in, fly, tremble, fire
 * and back to fly, so after the entry it repeats until the kill. The constructor sets the position
 * before the first state because the drop-in move keeps the current x.
 */
#include "ChickenSarge.h"

#include <cstdlib>

#include "ChickenParts.h"
#include "EnemyBulletNeutron.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "SurfaceChain.h"

namespace {

double shake() { return (std::rand() & 65535) / 65536.0; }
}  // namespace

ChickenSarge::ChickenSarge(double px, double py) {
    const int s = currentSystem();
    chicken::initFlap(flap, myGlobal()->bmp_chickenSarge);
    hitPoints = 1000 * s + 5000;
    score = 2000 * s + 25000;
    // System 5 gives 9 - 2 = 7.
    dropChance[DROP_POWERUP] = 9 - s / 2;
    dropChance[DROP_WEAPON] = 4;
    dropChance[DROP_LEG] = 1;
    dropCount[DROP_LEG] = 10;
    speed = s / 2 + 5;
    setPosition(px, py);
    setState(STATE_DROP_IN, 0.0);
}

ChickenSarge::~ChickenSarge() = default;

void ChickenSarge::process() {
    pSurface = myGlobal()->bmp_chickenSarge->getSurf(flap.step());
    if (state == STATE_TREMBLE) {
        // Grows from nothing to 20 pixels as the burst nears.
        const double strength = 10 * (TREMBLE_SECONDS - stateLeft);
        // shake is never negative, so the tremble pushes right and down. With 0.5 seconds left the
        // strength is 10 * 1.5, for a push of less than 15 pixels.
        x += shake() * strength;
        y += shake() * strength;
    }
    if (state != 0) update();
    Enemy::process();
}

void ChickenSarge::damage(int amount, int player) {
    myGlobal()->wav_chickenPluck16k->playAt(x);
    y -= 10;
    Enemy::damage(amount, player);
}

void ChickenSarge::onKilled(int player) {
    chicken::smokeBurst(x, y, 40, 3.0);
    myGlobal()->wav_chickenHit16k->playAt(x);
    Enemy::onKilled(player);
}

void ChickenSarge::onStateChange() {
    switch (state) {
        case STATE_DROP_IN: addMove(x, 100, AUTO_HANDLE, AUTO_HANDLE, 0, 0, 0); break;
        case STATE_FLY: chicken::randomTarget(*this, AUTO_HANDLE, AUTO_HANDLE, 0, 0); break;
        // Books the fire state TREMBLE_SECONDS ahead; until it comes the state stays
        // STATE_TREMBLE, which process tests for the shaking.
        case STATE_TREMBLE: setState(STATE_FIRE, TREMBLE_SECONDS); break;
        case STATE_FIRE: {
            const double shotSpeed = currentSystem() / 2 + 5;
            JovListOwner* shots = GameController::current()->enemyShots.get();
            // PI / 2 is straight down, and the other two angles lie 45 degrees to either side of
            // it.
            for (double angle : {PI / 2, 3 * PI / 4, PI / 4})
                shots->add(new EnemyBulletNeutron(x, y, angle, shotSpeed));
            myGlobal()->wav_laserLow->playAt(x);
            setState(STATE_FLY, 0.0);
            break;
        }
        default: break;
    }
}

void ChickenSarge::onArrive() {
    if (state == STATE_DROP_IN) {
        setState(STATE_FLY, 0.0);
    } else if (state == STATE_FLY) {
        // Arrivals in the other states are ignored, so one cannot cut the tremble short.
        setState(STATE_TREMBLE, 0.0);
    }
}
