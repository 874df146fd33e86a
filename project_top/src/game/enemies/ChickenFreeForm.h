#pragma once
// A chicken that wanders from one random point of the upper playfield to
// the next and lays eggs.
#include <cstdint>

#include "Enemy.h"
#include "PingPongCounter.h"

class ChickenFreeForm : public Enemy {
public:
    // Stands at (x, y) for delay seconds before its first move.
    ChickenFreeForm(double x, double y, int kind, double delay);
    ~ChickenFreeForm() override;

    void process() override;
    void onKilled(int player) override;
    void damage(int amount, int player) override;
    void onArrive() override;

    PingPongCounter flap{0, 1, 0, 1};
    std::int32_t kind;
};
