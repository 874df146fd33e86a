#pragma once
// A large falling egg; shot on screen, a free-form chicken hatches from it.
#include "Enemy.h"

class ChickenEgg : public Enemy {
public:
    ChickenEgg(double x, double y, int fallSpeed);
    ~ChickenEgg() override;

    void process() override;
    void onKilled(int player) override;
};
