#pragma once
// A shot that costs a fighter a life; it flies on after a hit.
#include "ShipContacts.h"

class EnemyBullet : public ShipHazard {
public:
    EnemyBullet();
    ~EnemyBullet() override;

    void onHitShip(PlayerShip* ship) override;

protected:
    // The first player's difficulty, 0 when no game runs.
    static int difficulty();
};
