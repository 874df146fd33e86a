#include "TimeKeeper.h"

#include "Jov.h"
#include "Logger.h"
#include "TickSource.h"

JOV_IMPLEMENT_RUNTIME_CLASS(TimeKeeper, nullptr, nullptr)

namespace {

constexpr int GRANULARITY_SAMPLES = 10;

}  // namespace

TimeKeeper::TimeKeeper(TickSource* source) : ticks(source != nullptr ? source : &TickSource::system()) {
    JOV_LOG("TimeKeeper", "Starting...");

    // The first sleep of each sample lines the measurement up with a tick of
    // the counter, so the second one shows what a 1 ms sleep really costs.
    double shortest = 999.0;
    for (int i = 0; i < GRANULARITY_SAMPLES; ++i) {
        ticks->delayMs(1);
        const double t1 = getTime();
        ticks->delayMs(1);
        const double t2 = getTime();
        if (t2 - t1 < shortest) {
            shortest = t2 - t1;
        }
    }
    // A machine that stalled through every sample tells nothing useful.
    if (shortest < 1.0) {
        sleepGranularity = shortest;
    }
    JOV_LOG("TimeKeeper", "Sleep() granularity: %.3lf ms.", sleepGranularity * 1000.0);

    tickCountOrigin = ticks->getTicksMs();
    JOV_LOG("TimeKeeper", "getTickCount() origin: %lu.", static_cast<unsigned long>(tickCountOrigin));
    JOV_LOG("TimeKeeper", "Started.");
}

void TimeKeeper::onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode) {
    // Ticking while paused keeps the time without focus (mode 2) on the
    // clock, so only the time without a surface (mode 1) is cut out;
    // otherwise everything below MODE_OK is.
    const std::int32_t window = theJov->bTickWhilePaused ? 1 : 2;
    if (oldMode == window + 1 && newMode == window) {
        discardStartTime = getRawTime();
        JOV_LOG("onJOVmodeChange", "Starting to discard time at %.3lf.", discardStartTime);
    } else if (oldMode == window && newMode == window + 1) {
        discardedTime += getRawTime() - discardStartTime;
        JOV_LOG("onJOVmodeChange", "Discarded time is now %.3lf.", discardedTime);
    }
}
