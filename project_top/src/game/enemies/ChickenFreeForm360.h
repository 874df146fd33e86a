#pragma once
// A chicken that chases the ships, drawn from 32 headings of 8 flap frames.
#include "Enemy.h"
#include "PingPongCounter.h"

class ChickenFreeForm360 : public Enemy {
public:
    static constexpr int HEADINGS = 32;
    static constexpr int FLAPS = 8;

    ChickenFreeForm360(double x, double y, double delay);
    ~ChickenFreeForm360() override;

    void process() override;
    void onKilled(int player) override;
    void damage(int amount, int player) override;
    void onArrive() override;

    PingPongCounter flap{0, 7, -1, 0};
    double heading;
    // Leaves once beyond the playfield and moving away (the crossing flock).
    bool bLeaveScreen = false;
};
