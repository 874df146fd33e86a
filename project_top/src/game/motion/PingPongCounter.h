#pragma once
// An integer that walks back and forth between two limits, one step per
// call: wing flaps, the formation's sway and other cyclic values.
class PingPongCounter {
public:
    // As init.
    PingPongCounter(int min, int max, int start, int step);
    ~PingPongCounter() = default;

    // start -1 draws a start in [min, max) (max must exceed min); step 0
    // draws +1 or -1. The start is drawn before the direction.
    void init(int min, int max, int start, int step);
    // Turns up at or below min, then down at or above max (that test wins),
    // moves, clamps to [min, max] and returns the value.
    int step();

    // Owners may rewrite the limits between calls.
    int min = 0;
    int max = 0;
    int value = 0;
    // The signed step of the next move.
    int direction = 0;
};
