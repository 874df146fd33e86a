#pragma once
// The engine's clock, in seconds as doubles. Beyond reading the tick counter
// it measures once how coarse a 1 ms sleep really is (the frame pacer wakes
// up that much early), and it takes out of the clock the time during which
// the engine stood still: without a presentation surface and, unless the
// engine ticks while paused, without input focus.
#include <cstdint>

#include "JovBase.h"
#include "TickSource.h"

class TimeKeeper : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Measures the sleep granularity on the given source (the platform's ticks when
    // null); the source must outlive the time keeper.
    explicit TimeKeeper(TickSource* source = nullptr);
    RuntimeClass* getRuntimeClass() const override;

    // Raw time minus every closed discard window. Falls back by a window's
    // length at the step that closes it.
    double getTime() const { return getRawTime() - discardedTime; }
    // The tick counter in seconds, taken as unsigned.
    double getRawTime() const { return static_cast<double>(ticks->getTicksMs()) / 1000.0; }
    // Sleeps on the clock's own source, so a virtual clock sees the sleep.
    void sleepMs(std::uint32_t milliseconds) { ticks->delayMs(milliseconds); }

    // Opens or closes a discard window; which steps do so depends on the
    // engine's bTickWhilePaused (see TimeKeeper.cpp).
    void onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode) override;

    double sleepGranularity = 0.0;
    double discardStartTime = 0.0;
    double discardedTime = 0.0;
    // Logged at start-up; nothing computes with it.
    std::uint32_t tickCountOrigin = 0;

private:
    TickSource* ticks;
};
