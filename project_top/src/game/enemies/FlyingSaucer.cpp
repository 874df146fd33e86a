/*
 * Moves the saucer by writing x directly instead of queueing navigator moves, and ties a looping
 * engine sound to its life. Leaving at the right edge, dying and destruction all go through
 * silence(), which may run more than once. Its shots go into the game's shared enemyShots list.
 */
#include "FlyingSaucer.h"

#include <cstdlib>

#include "EnemyBulletNeutron.h"
#include "Explosion.h"
#include "GameController.h"
#include "Jov.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "SoundChannel.h"
#include "SurfaceChain.h"

FlyingSaucer::FlyingSaucer(double px, double py) {
    MyGlobal* app = myGlobal();
    x = px;
    y = py;
    SurfaceChain* chain = app->bmp_flyingsaucer;
    pSurface = chain->getSurf(std::rand() % chain->frameCount);
    dropChance[DROP_POWERUP] = 2;
    // Certain once reached, so a saucer shot on screen drops a weapon whenever the power-up roll
    // fails, until the wave's weapon is used up.
    dropChance[DROP_WEAPON] = 1;
    startEngine();
    engineSound->setPan(-1.0f, 0.0);
}

void FlyingSaucer::startEngine() {
    engineSound = std::make_unique<SoundChannel>(myGlobal()->wav_jetsonsEngine->sound);
    engineSound->play();
    bEngineOn = true;
}

FlyingSaucer::~FlyingSaucer() { silence(); }

void FlyingSaucer::silence() {
    if (engineSound) engineSound->stop();
    bEngineOn = false;
}

void FlyingSaucer::silenceAll(JovListOwner* enemies) {
    for (BasicLink* node = enemies->head; node != nullptr; node = node->next) {
        if (auto* saucer = dynamic_cast<FlyingSaucer*>(node)) saucer->silence();
    }
}

void FlyingSaucer::process() {
    if (!bEngineOn) startEngine();
    const int system = currentSystem();
    x += system + 5;
    if (x > 680) {
        bDeletePending = 1;
        silence();
    } else {
        // Maps x to the stereo range: 0 gives -1, 320 gives 0 and 640 gives 1.
        engineSound->setPan(static_cast<float>(2.0f * static_cast<float>(x) / 640.0f - 1.0f), 0.0);
    }
    // At system 5 it fires on frame numbers divisible by 10; the divisor relies on system staying
    // below 15.
    if (theJov->frameCount % (15 - system) == 0) {
        myGlobal()->wav_laserLow->playAt(x);
        GameController::current()->enemyShots->add(new EnemyBulletNeutron(x, y, PI / 2, system + 5));
    }
    // Enemy::process() is bypassed because it would pull x back toward the navigator's point.
    Sprite::process();
}

void FlyingSaucer::onKilled(int player) {
    silence();
    myGlobal()->wav_explosionMedium->playAt(x);
    GameController::current()->highEffects->add(new Explosion(x, y, 50, 2.5, 0.0, 2 * PI, myGlobal()->bmp_sparc));
    Enemy::onKilled(player);
}
