#pragma once
// The neutron shot: 14 pixels per frame along its angle, a quarter more
// damage than the weapon passes on.
#include "PlayerBullet.h"

class PlayerBulletNeutron : public PlayerBullet {
public:
    static constexpr double SPEED = 14.0;

    PlayerBulletNeutron(int player, double x, double y, double angle, int damage);
    ~PlayerBulletNeutron() override;

    void process() override;

    double speed = SPEED;
    double angle;
};
