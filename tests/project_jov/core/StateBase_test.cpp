/*
 * Drives a StateBase through tables of setState() and tick() calls and compares its fields after
 * each step. setState() changes the state at once or, given a positive delay, keeps the target in
 * stateGoto and the remaining time in stateLeft. tick() then counts the delay down and makes the
 * change when it reaches zero or less. A call for the state already in stateGoto is ignored unless
 * forced. Machine records its onStateChange() calls, so the tables can check how many changes were
 * made.
 */
#include "StateBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Records every change it is told of.
class Machine : public StateBase {
public:
    void onStateChange() override {
        // state already holds the new value when this is called, so the list shows where the
        // machine arrived.
        changes.push_back(state);
        // Runs after the push, so a change made from inside onChange is recorded after the one
        // that caused it.
        if (onChange) {
            onChange(*this);
        }
    }
    std::vector<std::uint32_t> changes;
    std::function<void(Machine&)> onChange;
};

// One step of a scenario: a setState call or a tick, then the expected state.
struct Step {
    enum Kind { SET, TICK } kind;
    std::uint32_t newState;  // SET
    double value;            // SET: delay; TICK: dt
    bool force;              // SET
    std::uint32_t state;
    double timeInState;
    double stateLeft;
    std::uint32_t stateGoto;
    int changes;  // onStateChange calls so far
};

// The first three arguments go into the setState() call; the others are what the machine must show
// afterwards. tick() below is laid out the same way.
Step set(std::uint32_t s, double delay, bool force, std::uint32_t state, double timeInState, double left,
         std::uint32_t gotoState, int changes) {
    return {Step::SET, s, delay, force, state, timeInState, left, gotoState, changes};
}
Step tick(double dt, std::uint32_t state, double timeInState, double left, std::uint32_t gotoState, int changes) {
    return {Step::TICK, 0, dt, false, state, timeInState, left, gotoState, changes};
}

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

TEST(StateBase, ChangesAndTimingFollowTheTable) {
    const Scenario scenarios[] = {
        {"new machine ignores state 0 unless forced",
         {set(0, 0, false, 0, 0, 0, 0, 0), set(0, 0, true, 0, 0, 0, 0, 1)}},
        {"repeat of the pending state is ignored; forcing makes it now",
         {set(5, 2.0, false, 0, 0, 2.0, 5, 0), set(5, 0, false, 0, 0, 2.0, 5, 0), set(5, 10.0, false, 0, 0, 2.0, 5, 0),
          tick(1.0, 0, 1.0, 1.0, 5, 0), tick(1.0, 5, 0, 0, 5, 1)}},
        {"forcing the pending state without delay changes at once",
         {set(5, 2.0, false, 0, 0, 2.0, 5, 0), set(5, 0, true, 5, 0, 0, 5, 1), tick(3.0, 5, 3.0, 0, 5, 1)}},
        {"another state without delay drops the pending change",
         {set(5, 2.0, false, 0, 0, 2.0, 5, 0), set(7, 0, false, 7, 0, 0, 7, 1), tick(5.0, 7, 5.0, 0, 7, 1)}},
        {"a negative delay changes at once and is kept",
         {set(3, -1.0, false, 3, 0, -1.0, 3, 1), tick(0.5, 3, 0.5, -1.0, 3, 1)}},
        {"time past the deadline is not carried; one change per tick",
         {tick(0.25, 0, 0.25, 0, 0, 0), set(4, 0.1, false, 0, 0.25, 0.1, 4, 0), tick(0.5, 4, 0, -0.4, 4, 1),
          tick(0.5, 4, 0.5, -0.4, 4, 1)}},
        {"reaching exactly zero counts", {set(2, 0.5, false, 0, 0, 0.5, 2, 0), tick(0.5, 2, 0, 0, 2, 1)}},
        {"forcing the current state resets its time",
         {set(6, 0, false, 6, 0, 0, 6, 1), tick(1.5, 6, 1.5, 0, 6, 1), set(6, 0, false, 6, 1.5, 0, 6, 1),
          set(6, 0, true, 6, 0, 0, 6, 2)}},
    };
    for (const Scenario& scenario : scenarios) {
        Machine m;
        int index = 0;
        for (const Step& step : scenario.steps) {
            if (step.kind == Step::SET) {
                m.setState(step.newState, step.value, step.force);
            } else {
                // The first argument is the same for each tick while the expected times differ, so
                // the timing has to come from dt.
                m.tick(123.0, step.value);
            }
            SCOPED_TRACE(testing::Message() << scenario.name << ", step " << index++);
            EXPECT_EQ(m.state, step.state);
            EXPECT_DOUBLE_EQ(m.timeInState, step.timeInState);
            // A subtraction such as 0.1 - 0.5 need not give exactly the double written as -0.4, so
            // this field gets a tolerance.
            EXPECT_NEAR(m.stateLeft, step.stateLeft, 1e-12);
            EXPECT_EQ(m.stateGoto, step.stateGoto);
            EXPECT_EQ(static_cast<int>(m.changes.size()), step.changes);
        }
    }
}

TEST(StateBase, OnStateChangeMayChainStates) {
    Machine m;
    // An immediate follow-up happens inside the call; a delayed one waits.
    m.onChange = [](Machine& self) {
        if (self.state == 1) {
            self.setState(2, 0, false);
        } else if (self.state == 2) {
            self.setState(3, 1.0, false);
        }
    };
    // One call makes two changes: entering 1 sets 2 at once, and entering 2 leaves 3 pending with
    // a delay of 1.0 for the tick below.
    m.setState(1, 0, false);
    EXPECT_EQ(m.changes, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(m.state, 2u);
    EXPECT_EQ(m.stateGoto, 3u);
    m.tick(0, 1.0);
    EXPECT_EQ(m.changes, (std::vector<std::uint32_t>{1, 2, 3}));
}

}  // namespace
