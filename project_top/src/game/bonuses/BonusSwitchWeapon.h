#pragma once
// A gift box that hands its player another weapon; falls straight down.
#include <cstdint>

#include "Bonus.h"

class BonusSwitchWeapon : public Bonus {
public:
    BonusSwitchWeapon(double x, double y, int weapon);
    ~BonusSwitchWeapon() override;

    void process() override;
    void collect(PlayerShip* ship) override;

    double fallSpeed;
    std::int32_t weapon;
};
