#pragma once
// The mother egg: descends, roams, fires rings and aimed shots, cracks six
// times instead of dying while releasing rings of chickens, and pays the
// players a final bonus by their lives and missiles when destroyed.
#include <cstdint>

#include "Enemy.h"

class MotherEgg : public Enemy {
public:
    enum { STATE_DESCEND = 1, STATE_ROAM = 2, STATE_LEAVE = 3 };
    static constexpr int CRACKS = 6;
    static constexpr int HIT_POINTS_PAID = 100;

    MotherEgg();
    ~MotherEgg() override;

    void process() override;
    void onKilled(int player) override;
    void damage(int amount, int player) override;
    void onStateChange() override;
    void onArrive() override;

    std::int32_t crackStage = 0;

private:
    void fire();
    void roamMove();
    // Leaves without dying from this crack on in the systems that end early.
    bool leavesNow() const;
    // Chickens fly in from 400 pixels either side of the middle at startY to
    // their places on an ellipse around (320, placeY).
    static void releaseRing(int chickens, double firstAngle, double step, double startY, double radiusX, double placeY,
                            double radiusY);
};
