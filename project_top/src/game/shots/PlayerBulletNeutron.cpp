/*
 * Moves a shot by a fixed step along its angle and then runs PlayerBullet::process, which thus
 * works on the new position.
 */
#include "PlayerBulletNeutron.h"

#include <cmath>

#include "MyGlobal.h"

PlayerBulletNeutron::PlayerBulletNeutron(int player, double startX, double startY, double direction, int nominal)
    : PlayerBullet(player), angle(direction) {
    x = startX;
    y = startY;
    MyGlobal* app = myGlobal();
    pSurface = nominal >= 400 ? app->bmp_zigzagBig : nominal >= 200 ? app->bmp_zigzag : app->bmp_zigzagSmall;
    // The product is cut to a whole number before scaling: a nominal 50 gives 62.5, so 62 goes in.
    damage = scaledDamage(player, int(nominal * 1.25));
}

PlayerBulletNeutron::~PlayerBulletNeutron() = default;

void PlayerBulletNeutron::process() {
    x += SPEED * std::cos(angle);
    y += SPEED * std::sin(angle);
    PlayerBullet::process();
}
