#pragma once
// A player's shot in the game's player shots list. It carries its player,
// so a kill counts for that player even after the player's ship is lost.
// The common step draws it, drops it once it is off screen and lets it hit
// the earliest enemy in the list that it touches.
#include <cstdint>

#include "Sprite.h"

class ShotTarget;

class PlayerBullet : public Sprite {
public:
    explicit PlayerBullet(int player);
    ~PlayerBullet() override;

    void process() override;
    // The shot has hit the enemy: a spark burst at high detail, then it ends.
    virtual void impact(ShotTarget* enemy);

    // Damage dealt after dividing by the shooting player's difficulty + 1.
    static int scaledDamage(int player, int nominal);

    std::int32_t player;
    std::int32_t damage = 100;
};
