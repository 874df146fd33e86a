#pragma once
// A player's weapon: a power level that picks a fixed volley pattern, and a
// least interval between volleys on the game's clock. It is never ticked,
// processed or drawn; its player's fighter fires it.
#include <cstdint>

#include "QroBase.h"

class PlayerBullet;
class QroSound;

// One shot of a volley: where it starts relative to the ship, its
// direction (radians, y down) and the damage the weapon passes on.
struct VolleyShot {
    int dx;
    int dy;
    double angle;
    int damage;
};

// One row of a volley table.
struct VolleyRow {
    int count;
    VolleyShot shots[7];
};

class Weapon : public QroBase {
public:
    // Every level from here up fires the strongest pattern.
    static constexpr int MAX_POWER = 20;

    Weapon(int player, int power);
    ~Weapon() override;

    // The game's time has reached nextFireTime.
    bool canFire() const;
    // One volley at once, from the player's ship; canFire is the caller's.
    virtual void fire();
    // Raises the level and gives its award: "max power!" when the level
    // reaches MAX_POWER, else "firepower".
    virtual void addPower(int n);

    // The row of the volley table for a power level: levels 0 to 8 their
    // own, 9 to 19 one shared, MAX_POWER and up the last.
    static int rowFor(int power);

    std::int32_t player;
    std::int32_t power;
    double fireInterval = 0.0;
    double nextFireTime = 0.0;

protected:
    // Plays the shot sound at the ship and appends one shot per entry of
    // the level's row, in row order.
    void fireVolley(const VolleyRow (&table)[11], QroSound* sound,
                    PlayerBullet* (*make)(int player, double x, double y, double angle, int damage));
};
