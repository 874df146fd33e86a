#pragma once
// A free-form chicken that turns fast and trigger-happy when first hit.
#include "ChickenFreeForm.h"

class ChickenBerserk : public ChickenFreeForm {
public:
    ChickenBerserk(double x, double y, int kind, double delay);
    ~ChickenBerserk() override;

    // Flaps three times as fast once berserk.
    void process() override;
    void damage(int amount, int player) override;

    bool bBerserk = false;
};
