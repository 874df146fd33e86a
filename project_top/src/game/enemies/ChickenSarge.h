#pragma once
// The sergeant: drops in, flies from one random point to the next, halts
// trembling for two seconds and fires a three-way burst of neutron shots.
#include "Enemy.h"
#include "PingPongCounter.h"

class ChickenSarge : public Enemy {
public:
    enum { STATE_DROP_IN = 1, STATE_FLY = 2, STATE_TREMBLE = 3, STATE_FIRE = 4 };
    static constexpr double TREMBLE_SECONDS = 2.0;

    ChickenSarge(double x, double y);
    ~ChickenSarge() override;

    void process() override;
    void onKilled(int player) override;
    void damage(int amount, int player) override;
    void onStateChange() override;
    void onArrive() override;

    PingPongCounter flap{0, 1, 0, 1};
};
