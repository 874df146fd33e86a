/*
 * Counts lines in one-second windows, each opened by the first admit call after the previous one
 * has ended.
 */
#include "LogRateLimit.h"

bool LogRateLimit::admit(double now) {
    if (now >= secondStart + 1.0) {
        secondStart = now;
        admitted = 0;
    }
    if (admitted < LINES_PER_SECOND) {
        ++admitted;
        return true;
    }
    ++leftOut;
    return false;
}

std::uint32_t LogRateLimit::takeLeftOut(double now) {
    // admit may open a new second and so hold the count back; call this first when both run at the
    // same time.
    if (leftOut == 0 || now < secondStart + 1.0) return 0;
    const std::uint32_t count = leftOut;
    leftOut = 0;
    return count;
}
