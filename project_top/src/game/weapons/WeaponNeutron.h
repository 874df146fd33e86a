#pragma once
// The neutron weapon: fast straight shots, a slight lean at the higher levels.
#include "Weapon.h"

class WeaponNeutron : public Weapon {
public:
    explicit WeaponNeutron(int player);
    ~WeaponNeutron() override;

    void fire() override;

    // By row: levels 0 to 8, then 9 to 19, then MAX_POWER and up.
    static const VolleyRow VOLLEYS[11];
};
