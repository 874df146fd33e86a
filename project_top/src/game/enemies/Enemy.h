#pragma once
// Everything the players shoot at: a sprite that flies by its navigator and
// holds the fight data. It answers the three ways of being hurt and, on a
// kill, drops bonuses and credits the killer.
#include <cstdint>

#include "Navigator.h"
#include "ShipContacts.h"

class Enemy : public ShotTarget, public Navigator {
public:
    // Drop kinds, in the order they are rolled.
    enum { DROP_POWERUP = 0, DROP_WEAPON = 1, DROP_ROAST = 2, DROP_COIN = 3, DROP_LEG = 4, DROP_KINDS = 5 };
    static constexpr int RAM_DAMAGE = 500;

    Enemy();
    ~Enemy() override;

    // Where the path begins: the navigator stands there with nothing queued.
    void setPosition(double x, double y);
    // Halfway toward the navigator's point, then drawn. Subclasses update
    // the navigator first.
    void process() override;
    void hitByBullet(PlayerBullet* bullet) override;
    void hitByShip(PlayerShip* ship) override;
    virtual void onKilled(int player);
    void damage(int amount, int player) override;

    // Builds the pickups of one kind at (x, y) into the game's bonuses.
    static void dropBonus(int kind, int count, double x, double y);

    std::int32_t hitPoints = 100;
    bool invulnerable = false;
    std::int32_t score = 1000;
    // The N of a 1-in-N chance per kind; 0 or less never drops.
    std::int32_t dropChance[DROP_KINDS] = {};
    std::int32_t dropCount[DROP_KINDS] = {1, 1, 1, 1, 1};
    std::int32_t eggChance = 500;

protected:
    // The system in play, 0 when no game runs.
    static int currentSystem();
    // On screen horizontally and vertically.
    bool onScreen() const { return isOnScreenX() && isOnScreenY(); }
};
