/*
 * Sleeps out each frame's remainder and restarts the schedule from the actual wake-up time, so
 * lateness never carries over. start must run first to set the period.
 */
#include "FramePacer.h"

#include <algorithm>
#include <cstdint>

#include "ErrorManager.h"
#include "Jov.h"
#include "TimeKeeper.h"

namespace {

TimeKeeper& clock() {
    JOV_ASSERT(theJov != nullptr && theJov->timeKeeper != nullptr);
    return *theJov->timeKeeper;
}

}  // namespace

void FramePacer::start(double newPeriod) {
    frameStart = previousFrameStart = clock().getTime();
    period = newPeriod;
}

void FramePacer::wait() {
    TimeKeeper& keeper = clock();
    const double remaining = (frameStart + period) - keeper.getTime();
    remainingAtWait = remaining;
    if (remaining > 0.0) {
        // Wake up a granularity early: the sleep overshoots by about that.
        const double sleep = std::min(remaining - keeper.sleepGranularity, LONGEST_PERIOD);
        // With 10.5 ms left and 2 ms granularity this sleeps 8 ms. The cap also keeps an infinite
        // period within the cast's range.
        keeper.sleepMs(sleep > 0.0 ? static_cast<std::uint32_t>(sleep * 1000.0) : 1u);
    }
    previousFrameStart = frameStart;
    // Needs the old frameStart, so it comes before the overwrite.
    lateness = keeper.getTime() - (frameStart + period);
    frameStart = keeper.getTime();
}

double FramePacer::getElapsed() const { return clock().getTime() - frameStart; }
