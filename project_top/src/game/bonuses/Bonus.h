#pragma once
// A pickup in the game's bonuses list. Every collection ends in collect
// here: the pickup leaves, the player's bonus time is stamped, and a kind
// that takes part in teamplay may earn both players the teamplay award.
#include "ShipContacts.h"

class Bonus : public ShipPickup {
public:
    static constexpr int TEAMPLAY_POINTS = 25000;
    static constexpr double TEAMPLAY_WINDOW = 0.25;
    static constexpr double TEAMPLAY_DISTANCE = 64.0;

    Bonus();
    ~Bonus() override;

    void collect(PlayerShip* ship) override;

    bool bTeamplay = false;

protected:
    // A bubble that rises where the pickup was taken.
    void bubble() const;
    // The fraction (rand() & 0xFFFF) / 65536 in [0, 1).
    static double fraction();
    // Thrown at a random angle and a speed below 10: the angle's draw first.
    static void throwAnywhere(double& vx, double& vy);
    // Drawn, then one step down; gone once below the bottom.
    void fall(double speed);
};
