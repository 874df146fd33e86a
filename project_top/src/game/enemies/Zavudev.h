#pragma once
// The formation chicken: flies in along its entry path to its home slot,
// sways with the formation, now and then dives at where a ship is and flies
// back, and lays eggs.
#include <cstdint>

#include "Enemy.h"
#include "PingPongCounter.h"

class Zavudev : public Enemy {
public:
    enum { STATE_WAITING = 0, STATE_FLY_IN = 1, STATE_RETURN = 2, STATE_HOME = 3, STATE_DIVE = 4 };

    // The caller places it where its entry begins and may queue entry moves
    // before the fly-in starts, delay + 0.001 s later.
    Zavudev(double x, double y, int kind, double delay);
    ~Zavudev() override;

    void process() override;
    void onKilled(int player) override;
    // Every hit knocks it back 10 pixels, an ignored one too.
    void damage(int amount, int player) override;
    void onStateChange() override;
    void onArrive() override;

    PingPongCounter flap{0, 1, 0, 1};
    std::int32_t kind;
    double homeX;
    double homeY;
};
