/*
 * Routes bullet hits and ramming through one damage() call, which subtracts hit points and hands
 * over to onKilled() when they run out. onKilled() marks the enemy for deletion, rolls the drops
 * and credits the killer through the game's player records. Both calls are virtual, so subclasses
 * can intercept a hit or a kill and then pass it on to these versions.
 */
#include "Enemy.h"

#include <cstdlib>

#include "BonusChickenLeg.h"
#include "BonusCoin.h"
#include "BonusPowerUp.h"
#include "BonusRoastChicken.h"
#include "BonusSwitchWeapon.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "PlayerBullet.h"
#include "PlayerData.h"
#include "PlayerShipDefault.h"

Enemy::Enemy() : ShotTarget(0.0, 0.0, nullptr) {}

Enemy::~Enemy() = default;

void Enemy::setPosition(double px, double py) {
    reset(px, py);
    x = px;
    y = py;
    waypoints.deleteChildren();
}

// Closes half the remaining gap per frame, which smooths the path: with the sprite at 100 and the
// navigator at 200, x becomes 150, then 175.
void Enemy::process() {
    x = (x + position.x) / 2;
    y = (y + position.y) / 2;
    Sprite::process();
}

void Enemy::hitByBullet(PlayerBullet* bullet) { damage(bullet->damage, bullet->player); }

void Enemy::hitByShip(PlayerShip* ship) { damage(RAM_DAMAGE, ship->player); }

void Enemy::damage(int amount, int player) {
    // The pending flag keeps a second hit in the same frame from paying and dropping twice.
    if (invulnerable || bDeletePending) return;
    hitPoints -= amount;
    if (hitPoints <= 0) onKilled(player);
}

int Enemy::currentSystem() {
    const GameController* game = GameController::current();
    return game != nullptr ? game->system : 0;
}

void Enemy::dropBonus(int kind, int count, double px, double py) {
    JovListOwner* bonuses = GameController::current()->bonuses.get();
    for (int i = 0; i < count; ++i) {
        switch (kind) {
            case DROP_POWERUP: bonuses->add(new BonusPowerUp(px, py, false)); break;
            case DROP_WEAPON: bonuses->add(new BonusSwitchWeapon(px, py, std::rand() % 3)); break;
            case DROP_ROAST: bonuses->add(new BonusRoastChicken(px, py)); break;
            case DROP_COIN: bonuses->add(new BonusCoin(px, py)); break;
            default: bonuses->add(new BonusChickenLeg(px, py)); break;
        }
    }
}

void Enemy::onKilled(int player) {
    bDeletePending = 1;
    GameController* game = GameController::current();
    // Something killed off screen (entering, or diving below the bottom)
    // would drop where nobody can reach it.
    if (onScreen()) {
        for (int kind = 0; kind < DROP_KINDS; ++kind) {
            const bool oncePerWave = kind <= DROP_ROAST;
            if (oncePerWave && game->bDropExhausted[kind]) continue;
            if (dropChance[kind] <= 0) continue;
            // A chance of 1 always succeeds, since any number modulo 1 is 0; the first success
            // ends the rolling, so earlier kinds take precedence.
            if (std::rand() % dropChance[kind] != 0) continue;
            dropBonus(kind, dropCount[kind], x, y);
            if (oncePerWave) game->bDropExhausted[kind] = true;
            break;
        }
    }
    PlayerData* killer = game->players[player].get();
    killer->addScore(killer->difficulty != 0 ? 3 * score : score);
    killer->onEnemyKilled();
}
