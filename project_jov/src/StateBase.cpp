/*
 * Keeps a timed state machine whose changes apply at once or after a delay counted down by tick.
 */
#include "StateBase.h"

void StateBase::tick(double /*t*/, double dt) {
    timeInState += dt;
    if (stateLeft > 0.0) {
        stateLeft -= dt;
        // With 0.02 left, a 0.05 step switches now and drops the surplus.
        if (stateLeft <= 0.0) {
            state = stateGoto;
            timeInState = 0.0;
            onStateChange();
        }
    }
}

void StateBase::setState(std::uint32_t newState, double delay, bool force) {
    if (newState == stateGoto && !force) {
        return;
    }
    stateGoto = newState;
    stateLeft = delay;
    if (delay > 0.0) {
        return;
    }
    state = stateGoto;
    timeInState = 0.0;
    onStateChange();
}
