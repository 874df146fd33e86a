#pragma once
// A laser beam: it lives for one frame, hits at once the lowest enemy in
// its column above its foot, and draws a beam up to it (or off the top of
// the screen).
#include <cstdint>

#include "PlayerBullet.h"

class PlayerBulletLaser : public PlayerBullet {
public:
    // The angle is not kept: a beam always runs straight up. Its width
    // (level 0 to 2) follows the nominal damage.
    PlayerBulletLaser(int player, double x, double y, double angle, int damage);
    ~PlayerBulletLaser() override;

    void process() override;

    // The lowest live enemy with a frame, at y 0 or more and above y, whose
    // bounding circle reaches column x; the earlier of two at the same y.
    static ShotTarget* findTarget(double x, double y);

    std::int32_t level = 0;

private:
    void drawBeam(double endY);
};
