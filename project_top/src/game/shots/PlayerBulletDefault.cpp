/*
 * Moves the crystal before the common step, so that it is drawn and tested at its new place.
 */
#include "PlayerBulletDefault.h"

#include <cmath>

#include "MyGlobal.h"

PlayerBulletDefault::PlayerBulletDefault(int player, double startX, double startY, double direction, int nominal)
    : PlayerBullet(player), angle(direction) {
    x = startX;
    y = startY;
    MyGlobal* app = myGlobal();
    pSurface = app->surfaceForAngle(angle, nominal >= 200 ? app->bmp_crystalDouble : app->bmp_crystal);
    damage = scaledDamage(player, nominal);
}

PlayerBulletDefault::~PlayerBulletDefault() = default;

void PlayerBulletDefault::process() {
    // Raised before the move, so the distances covered run 1, 3, 6 and 10 pixels.
    speed += 1.0;
    x += speed * std::cos(angle);
    y += speed * std::sin(angle);
    PlayerBullet::process();
}
