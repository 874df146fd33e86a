#pragma once
// The default weapon: a fan of crystal shots that widens with the level.
#include "Weapon.h"

class WeaponDefault : public Weapon {
public:
    explicit WeaponDefault(int player);
    ~WeaponDefault() override;

    void fire() override;

    // By row: levels 0 to 8, then 9 to 19, then MAX_POWER and up.
    static const VolleyRow VOLLEYS[11];
};
