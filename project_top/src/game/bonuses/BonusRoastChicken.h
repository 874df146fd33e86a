#pragma once
// A roast chicken thrown in any direction: lighter than a leg, it falls,
// bounces, comes to rest and is gone 10 to 59 frames later.
#include <cstdint>

#include "Bonus.h"

class BonusRoastChicken : public Bonus {
public:
    static constexpr int POINTS = 10000;
    static constexpr int FOOD = 10;

    BonusRoastChicken(double x, double y);
    ~BonusRoastChicken() override;

    void process() override;
    void collect(PlayerShip* ship) override;

    std::int32_t timer = 0;
    double vx;
    double vy;
};
