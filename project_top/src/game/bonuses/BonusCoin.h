#pragma once
// A coin thrown upward that falls, bounces and is gone once it rests.
#include "Bonus.h"

class BonusCoin : public Bonus {
public:
    static constexpr int POINTS = 1750;

    BonusCoin(double x, double y);
    ~BonusCoin() override;

    void process() override;
    void collect(PlayerShip* ship) override;

    double vx;
    double vy;
};
