#pragma once
// What the players' shots and fighters meet in the game's lists. The
// enemies, the enemy shots and the bonuses build on these, so a shot or a
// fighter needs to know nothing more of them than how they answer a hit.
#include "Sprite.h"

class PlayerBullet;
class PlayerShip;

// A target in the enemies list.
class ShotTarget : public Sprite {
public:
    using Sprite::Sprite;
    ~ShotTarget() override = default;

    // The shot's damage, on behalf of the shot's player.
    virtual void hitByBullet(PlayerBullet* shot) = 0;
    virtual void damage(int amount, int player) = 0;
    // The fighter has already paid for the contact, unless harmless is set.
    virtual void hitByShip(PlayerShip* ship) = 0;

    // Touching it costs a fighter nothing.
    bool harmless = false;
};

// A shot in the enemy shots list: touching it costs a fighter a life.
class ShipHazard : public Sprite {
public:
    using Sprite::Sprite;
    ~ShipHazard() override = default;

    virtual void onHitShip(PlayerShip* ship) = 0;
};

// A pickup in the bonuses list.
class ShipPickup : public Sprite {
public:
    using Sprite::Sprite;
    ~ShipPickup() override = default;

    virtual void collect(PlayerShip* ship) = 0;
};
