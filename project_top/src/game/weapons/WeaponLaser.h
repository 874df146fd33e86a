#pragma once
// The laser: beams straight up that hit at once.
#include "Weapon.h"

class WeaponLaser : public Weapon {
public:
    explicit WeaponLaser(int player);
    ~WeaponLaser() override;

    void fire() override;

    // By row: levels 0 to 8, then 9 to 19, then MAX_POWER and up.
    static const VolleyRow VOLLEYS[11];
};
