#pragma once
// A timed state machine: one numbered state, changed at once or after a
// delay; every change is announced through onStateChange.
#include <cstdint>

class PropertyContainer;

class StateBase {
public:
    StateBase() = default;
    virtual ~StateBase() = default;

    // Advances the machine by dt seconds; t is not used. At most one change
    // per call, and time past the deadline is not carried into the new state.
    virtual void tick(double t, double dt);
    // Runs after every change, with state and timeInState already updated.
    virtual void onStateChange() {}

    // A repeat of the state last asked for is ignored unless forced; a delay
    // that is not above zero changes the state at once.
    void setState(std::uint32_t newState, double delay, bool force = false);

    // Appends state and timeInState, which travel with an object, and the
    // pending change, which does not.
    virtual void addPropertiesTo(PropertyContainer* container);
    // A new container "StateBase" filled by addPropertiesTo; the caller owns it.
    PropertyContainer* getProperties();

    std::uint32_t state = 0;
    double timeInState = 0.0;
    // The change to stateGoto is pending only while this is above zero.
    double stateLeft = 0.0;
    std::uint32_t stateGoto = 0;
};
