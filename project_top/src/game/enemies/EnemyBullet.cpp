/*
 * Supplies the defaults for enemy shots: hitting a ship changes nothing, and difficulty is read
 * from player 0 alone.
 */
#include "EnemyBullet.h"

#include "GameController.h"
#include "PlayerData.h"

EnemyBullet::EnemyBullet() : ShipHazard(0.0, 0.0, nullptr) {}

EnemyBullet::~EnemyBullet() = default;

void EnemyBullet::onHitShip(PlayerShip*) {}

int EnemyBullet::difficulty() {
    const GameController* game = GameController::current();
    return game != nullptr && game->players[0] != nullptr ? game->players[0]->difficulty : 0;
}
