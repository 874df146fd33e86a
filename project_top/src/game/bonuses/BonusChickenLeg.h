#pragma once
// A spinning chicken leg thrown in any direction: it falls, bounces, comes
// to rest and is gone 10 to 59 frames later.
#include <cstdint>

#include "Bonus.h"

class BonusChickenLeg : public Bonus {
public:
    static constexpr int POINTS = 250;

    BonusChickenLeg(double x, double y);
    ~BonusChickenLeg() override;

    void process() override;
    void collect(PlayerShip* ship) override;

    std::int32_t timer = 0;
    double vx;
    double vy;
    double angle;
    double spin;
};
