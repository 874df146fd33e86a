/*
 * Turns an angle and a speed into a fixed step, added each frame until the shot is off screen.
 */
#include "EnemyBulletNeutron.h"

#include <cmath>

#include "MyGlobal.h"

EnemyBulletNeutron::EnemyBulletNeutron(double px, double py, double angle, double speed) {
    // At difficulty 1, a speed of 5 becomes 8.
    const double actual = speed + 3 * difficulty();
    x = px;
    y = py;
    vx = actual * std::cos(angle);
    vy = actual * std::sin(angle);
    pSurface = myGlobal()->surfaceForAngle(angle, myGlobal()->bmp_zigzagPurple);
}

EnemyBulletNeutron::~EnemyBulletNeutron() = default;

void EnemyBulletNeutron::process() {
    x += vx;
    y += vy;
    if (!isOnScreenX() || !isOnScreenY()) bDeletePending = 1;
    Sprite::process();
}
