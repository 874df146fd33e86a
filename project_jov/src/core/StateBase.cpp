/*
 * Counts a requested change down to its moment and then performs it. setState either applies the
 * change itself or leaves it in stateGoto and stateLeft for later tick calls to complete.
 */
#include "StateBase.h"

#include "PropertyContainer.h"
#include "PropertyDouble.h"
#include "PropertyInt.h"

void StateBase::tick(double /*t*/, double dt) {
    timeInState += dt;
    if (stateLeft > 0.0) {
        stateLeft -= dt;
        if (stateLeft <= 0.0) {
            state = stateGoto;
            timeInState = 0.0;
            // Comes last, so that a setState made inside the handler is not overwritten here.
            onStateChange();
        }
    }
}

void StateBase::setState(std::uint32_t newState, double delay, bool force) {
    if (newState == stateGoto && !force) {
        return;
    }
    stateGoto = newState;
    // A delay of zero or less stored here also cancels a countdown still running from an earlier
    // call.
    stateLeft = delay;
    if (delay > 0.0) {
        return;
    }
    state = stateGoto;
    timeInState = 0.0;
    onStateChange();
}

void StateBase::addPropertiesTo(PropertyContainer* container) {
    // The state numbers travel as ints; the bits are the same.
    container->addTail(new PropertyInt("state", 0, reinterpret_cast<std::int32_t*>(&state)));
    container->addTail(new PropertyDouble("timeInState", PROPERTY_HALF, &timeInState));
    container->addTail(new PropertyDouble("stateLeft", PROPERTY_NOT_NETWORK, &stateLeft));
    container->addTail(new PropertyInt("stateGoto", PROPERTY_NOT_NETWORK, reinterpret_cast<std::int32_t*>(&stateGoto)));
}

PropertyContainer* StateBase::getProperties() {
    auto* container = new PropertyContainer("StateBase", 0);
    addPropertiesTo(container);
    return container;
}
