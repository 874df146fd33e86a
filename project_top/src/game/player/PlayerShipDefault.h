#pragma once
// The fighter the game flies: inertia inside a box of the playfield, a
// bank while it turns, two exhaust flames, recoil when it fires, missiles,
// a blinking shield after it reappears, and its own contact tests against
// the bonuses, the enemies and the enemy shots.
#include <cstdint>

#include "Engine.h"
#include "PlayerShip.h"

class PlayerShipDefault : public PlayerShip {
public:
    static constexpr int LEVEL = 4;
    static constexpr int MAX_BANK = 8;
    static constexpr int MAX_SPEED = 10;
    static constexpr int SHIELD_FRAMES = 50;
    // Where a respawn starts, below the playfield.
    static constexpr double RESPAWN_Y = 500.0;
    // How far firing pushes the ship down.
    static constexpr int RECOIL = 10;

    explicit PlayerShipDefault(int player);
    ~PlayerShipDefault() override;

    void process() override;
    void respawn() override;
    void setEngineSmoke(bool on) override;

    std::int32_t vx = 0;
    std::int32_t vy = 0;
    std::int32_t bank = LEVEL;
    std::int32_t targetX;
    std::int32_t targetY = 400;
    Engine leftFlame;
    Engine rightFlame;

private:
    void steer();
    void fireAndLaunch();
    void testContacts();
};
