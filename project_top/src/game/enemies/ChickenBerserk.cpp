/*
 * Adds a one-way switch to the free-form chicken: the first damage call raises its speed and egg
 * rate, and process then takes extra flap steps.
 */
#include "ChickenBerserk.h"

ChickenBerserk::ChickenBerserk(double x, double y, int chickenKind, double delay)
    : ChickenFreeForm(x, y, chickenKind, delay) {}

ChickenBerserk::~ChickenBerserk() = default;

void ChickenBerserk::process() {
    if (bBerserk) {
        flap.step();
        flap.step();
    }
    ChickenFreeForm::process();
}

void ChickenBerserk::damage(int amount, int player) {
    if (!bBerserk) {
        // rollEgg lays on one draw in eggChance, so dividing it makes eggs about four times as
        // frequent.
        eggChance /= 4;
        speed += 5.0;
        bBerserk = true;
        // One more random move behind the current one.
        onArrive();
    }
    ChickenFreeForm::damage(amount, player);
}
