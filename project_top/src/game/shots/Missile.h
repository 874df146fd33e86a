#pragma once
// The missile: it speeds up from rest toward the playfield point (320, 200),
// trailing smoke, and detonates there: every enemy takes 2500 damage, every
// enemy shot is gone, the screen shakes and a big explosion fills the
// centre. It hits nothing on its way.
#include "PlayerBullet.h"

class Missile : public PlayerBullet {
public:
    static constexpr double TARGET_X = 320.0;
    static constexpr double TARGET_Y = 200.0;
    // Taxicab distance from the target that detonates it.
    static constexpr double DETONATION_RANGE = 10.0;
    static constexpr int BLAST_DAMAGE = 2500;

    Missile(int player, double x, double y);
    ~Missile() override;

    void process() override;

    double angle;
    // angle + pi in [0, 2pi): where the trail leaves.
    double trailAngle;
    double speed = 0.0;

private:
    void detonate();
};
