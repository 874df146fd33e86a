#pragma once
// The default weapon's crystal: starts at rest and speeds up by one pixel
// per frame every frame along its angle.
#include "PlayerBullet.h"

class PlayerBulletDefault : public PlayerBullet {
public:
    // The picture follows the nominal damage: double crystals from 200.
    PlayerBulletDefault(int player, double x, double y, double angle, int damage);
    ~PlayerBulletDefault() override;

    void process() override;

    double speed = 0.0;
    double angle;
};
