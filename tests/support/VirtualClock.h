#pragma once
// A scripted clock for the engine's time keeper: time moves only when a test
// advances it or something sleeps on it, and every sleep is recorded.
//
// Header only, like TestEngine.h: it builds on the engine layer.
#include <cstdint>
#include <vector>

#include "Jov.h"
#include "TickSource.h"
#include "TimeKeeper.h"

namespace testsupport {

class VirtualClock : public TickSource {
public:
    explicit VirtualClock(std::uint32_t startMs = 0) : nowMs(startMs) {}

    std::uint32_t getTicksMs() override { return nowMs; }
    // A sleep lasts what was asked plus overshootMs, as on a coarse timer.
    void delayMs(std::uint32_t milliseconds) override {
        sleeps.push_back(milliseconds);
        nowMs += milliseconds + overshootMs;
    }
    void advance(std::uint32_t milliseconds) { nowMs += milliseconds; }

    std::uint32_t nowMs;
    std::uint32_t overshootMs = 0;
    std::vector<std::uint32_t> sleeps;
};

// The engine's time keeper on a virtual clock for the lifetime of the object:
// measured with the given overshoot, installed as theJov->timeKeeper, and
// deleted (and uninstalled) afterwards. The clock's sleeps of the
// measurement are cleared, so a test sees only its own.
class ScopedVirtualTime {
public:
    explicit ScopedVirtualTime(std::uint32_t overshootMs, std::uint32_t startMs = 1000) : clock(startMs) {
        clock.overshootMs = overshootMs;
        keeper = new TimeKeeper(&clock);
        theJov->timeKeeper = keeper;
        clock.sleeps.clear();
    }
    ~ScopedVirtualTime() {
        theJov->timeKeeper = nullptr;
        delete keeper;
    }
    ScopedVirtualTime(const ScopedVirtualTime&) = delete;
    ScopedVirtualTime& operator=(const ScopedVirtualTime&) = delete;

    VirtualClock clock;
    TimeKeeper* keeper;
};

}  // namespace testsupport
