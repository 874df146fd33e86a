#pragma once
// One more level of power for the current weapon; falls straight down.
#include "Bonus.h"

class BonusPowerUp : public Bonus {
public:
    // A charity power-up is refused by a weapon already above power 2.
    BonusPowerUp(double x, double y, bool charity);
    ~BonusPowerUp() override;

    void process() override;
    void collect(PlayerShip* ship) override;

    double fallSpeed;
    bool bCharity;
};
