/*
 * Aims once, when built, then flies that line ever faster until the blast works directly on the
 * game's enemy and shot lists. It calls the plain sprite step instead of the one in PlayerBullet,
 * which leaves out both the enemy test and the off-screen removal.
 */
#include "Missile.h"

#include <cmath>

#include "Background.h"
#include "Explosion.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "ShipContacts.h"
#include "Smoke.h"

Missile::Missile(int player, double startX, double startY)
    : PlayerBullet(player), angle(std::atan2(TARGET_Y - startY, TARGET_X - startX)) {
    x = startX;
    y = startY;
    // atan2 can be negative, so the half turn is wrapped: flying up at -pi/2 leaves the trail at
    // pi/2, downward on screen.
    trailAngle = std::fmod(angle + PI, 2 * PI);
    if (trailAngle < 0.0) trailAngle += 2 * PI;
    pSurface = myGlobal()->surfaceForAngle(angle, myGlobal()->bmp_missile);
}

Missile::~Missile() = default;

void Missile::process() {
    speed += 0.25;
    x += speed * std::cos(angle);
    y += speed * std::sin(angle);
    GameController::current()->smoke->add(new Smoke(x + 10 * std::cos(trailAngle), y + 10 * std::sin(trailAngle), 15,
                                                    2.0, trailAngle, PI, myGlobal()->bmp_smoke));
    Sprite::process();
    // From (320, 400) it has covered 185.25 pixels after 38 frames and 195 after 39, which is 5
    // short and detonates it.
    if (std::fabs(TARGET_X - x) + std::fabs(TARGET_Y - y) < DETONATION_RANGE) detonate();
}

void Missile::detonate() {
    GameController* game = GameController::current();
    BasicLink* node = game->enemies->head;
    while (node != nullptr) {
        BasicLink* next = node->next;
        if (node->isLive()) {
            if (auto* enemy = dynamic_cast<ShotTarget*>(node)) enemy->damage(BLAST_DAMAGE, player);
        }
        node = next;
    }
    game->enemyShots->deleteChildren();
    game->background->shakeY = 15;
    myGlobal()->wav_explosion->playRandomPitch();
    game->highEffects->add(new Explosion(x, y, 200, 5.0, 0.0, 2 * PI, myGlobal()->bmp_sparc));
    bDeletePending = 1;
}
