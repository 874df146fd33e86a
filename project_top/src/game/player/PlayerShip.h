#pragma once
// A player's fighter as the game sees it: a sprite of one player that reads
// that player's controls once per frame and turns a hit into a lost life.
#include <cstdint>

#include "PingPongCounter.h"
#include "Sprite.h"

class ShipHazard;
class ShipPickup;
class ShotTarget;

class PlayerShip : public Sprite {
public:
    explicit PlayerShip(int player);
    ~PlayerShip() override;

    // Draws, then reads the controls when bControlled.
    void process() override;
    virtual void respawn();
    virtual void hitBonus(ShipPickup* bonus);
    // Costs a life unless the enemy is harmless.
    virtual void hitByEnemy(ShotTarget* enemy);
    virtual void hitByBullet(ShipHazard* shot);
    virtual void setEngineSmoke(bool on);

    std::int32_t player;
    bool bControlled = true;
    // Player 1 steers and fires with the mouse as well.
    bool bMouse;
    // Held this frame.
    bool bUp = false;
    bool bDown = false;
    bool bLeft = false;
    bool bRight = false;
    // Went down this frame.
    bool bFire = false;
    bool bMissile = false;
    PingPongCounter shieldFrame{0, 10, 0, 0};
    std::int32_t boundsLeft = -1000;
    std::int32_t boundsTop = -1000;
    std::int32_t boundsBottom = 1000;
    std::int32_t boundsRight = 1000;
    // Frames of shield left.
    std::int32_t protection = 0;
    bool bBounded = true;

private:
    void readControls();
};
