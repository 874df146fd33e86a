#pragma once
// A rock flying in a straight line; it may bounce inside the playfield and
// split into smaller rocks when destroyed.
#include <cstdint>

#include "Enemy.h"

class Asteroid : public Enemy {
public:
    // Sizes from this one up draw from the big chains.
    static constexpr int BIG_SIZE = 8;

    Asteroid(double x, double y, int kind, int size, double direction, double minSpeed, double speedRange);
    ~Asteroid() override;

    void process() override;
    void onKilled(int player) override;

    double vx;
    double vy;
    // Its own flight speed; the navigator only places it.
    double speed;
    bool bBounce = false;
    std::int32_t kind;
    std::int32_t size;
    std::int32_t splitStep = 4;
    std::int32_t splitPieces = 0;
    double splitSpread;
};
