#pragma once
// The big boss chicken: wanders over the upper screen, drops eggs very
// often, pays for every hit and bursts into a shower of chicken legs.
#include "Enemy.h"
#include "PingPongCounter.h"

class ChickenBoss : public Enemy {
public:
    static constexpr int LEGS = 20;
    static constexpr int HIT_POINTS_PAID = 50;

    // Enters from above the top edge toward its first random point.
    explicit ChickenBoss(double x);
    ~ChickenBoss() override;

    void process() override;
    void onKilled(int player) override;
    void damage(int amount, int player) override;
    void onArrive() override;

    PingPongCounter flap{0, 1, 0, 1};
};
