/*
 * Walks a value between two limits that are read again on every step, so the walk adapts when an
 * owner moves them.
 */
#include "PingPongCounter.h"

#include <cstdlib>

PingPongCounter::PingPongCounter(int minimum, int maximum, int start, int stepSize) {
    init(minimum, maximum, start, stepSize);
}

void PingPongCounter::init(int minimum, int maximum, int start, int stepSize) {
    min = minimum;
    max = maximum;
    value = start == -1 ? min + std::rand() % (max - min) : start;
    direction = stepSize == 0 ? 2 * (std::rand() % 2) - 1 : stepSize;
}

int PingPongCounter::step() {
    // Turning replaces any starting step with one: in 0 to 10, a step of 3 from 0 becomes 1.
    if (value <= min) direction = 1;
    if (value >= max) direction = -1;
    value += direction;
    if (value < min) value = min;
    if (value > max) value = max;
    return value;
}
