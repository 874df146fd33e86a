/*
 * Gives player shots their shared frame: draw, drop when off screen, then search the enemy list
 * for a hit. Derived shots move first and then call it, so the test uses the new position.
 */
#include "PlayerBullet.h"

#include "Explosion.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "ShipContacts.h"

PlayerBullet::PlayerBullet(int playerIndex) : Sprite(0.0, 0.0, nullptr), player(playerIndex) {}

PlayerBullet::~PlayerBullet() = default;

int PlayerBullet::scaledDamage(int playerIndex, int nominal) {
    // Whole-number division: a nominal 100 deals 100 at difficulty 0, 50 at 1 and 33 at 2.
    return nominal / (GameController::current()->players[playerIndex]->difficulty + 1);
}

void PlayerBullet::process() {
    Sprite::process();
    if (!isOnScreenX() || !isOnScreenY()) {
        bDeletePending = 1;
        return;
    }
    for (BasicLink* node = GameController::current()->enemies->head; node != nullptr; node = node->next) {
        if (!node->isLive()) continue;
        auto* enemy = dynamic_cast<ShotTarget*>(node);
        if (enemy == nullptr || !collidesWith(enemy)) continue;
        impact(enemy);
        enemy->hitByBullet(this);
        // One shot hits one enemy, even where several overlap.
        return;
    }
}

void PlayerBullet::impact(ShotTarget*) {
    if (myGlobal()->config.detailLevel >= 1) {
        GameController::current()->highEffects->add(new Explosion(x, y, 6, 2.0, 0.0, TWO_PI, myGlobal()->bmp_sparc));
    }
    bDeletePending = 1;
}
