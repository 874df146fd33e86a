#pragma once
// A chicken floating down under an umbrella; shot, it leaves a coin and a
// free-flying chicken.
#include "Enemy.h"
#include "PingPongCounter.h"

class ChickenUmbrella : public Enemy {
public:
    ChickenUmbrella(double x, double y);
    ~ChickenUmbrella() override;

    void process() override;
    void onKilled(int player) override;
    void damage(int amount, int player) override;

    PingPongCounter flap{0, 1, 0, 1};
};
