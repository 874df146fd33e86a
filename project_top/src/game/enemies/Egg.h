#pragma once
// A chicken's egg: falls at its angle until it reaches the ground, then
// splats there and plays its broken frames.
#include "EnemyBullet.h"

class Egg : public EnemyBullet {
public:
    static constexpr double GROUND = 450.0;

    // Veterans' eggs fall 2 pixels per frame faster.
    Egg(double x, double y, double angle, double speed);
    ~Egg() override;

    void process() override;

    double vx;
    double vy;
};
