#pragma once
// A fast enemy shot flown straight at the angle it is given.
#include "EnemyBullet.h"

class EnemyBulletNeutron : public EnemyBullet {
public:
    // Veterans' shots fly 3 pixels per frame faster.
    EnemyBulletNeutron(double x, double y, double angle, double speed);
    ~EnemyBulletNeutron() override;

    void process() override;

    double vx;
    double vy;
};
