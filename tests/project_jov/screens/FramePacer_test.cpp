// The frame pacer's sleep arithmetic and the frame time and delta it gives
// the engine, on a virtual clock. The clock's readings stay on multiples of
// 1/8 s where a case needs them exact (one period is off by 1/1024 s), so
// any truncation to whole milliseconds is the pacer's own.
#include "FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Jov.h"
#include "ScriptedInput.h"
#include "TestEngine.h"
#include "VirtualClock.h"

using testsupport::ScopedVirtualTime;
using testsupport::ScriptedInput;

namespace {

class FramePacerTest : public TestEngine {};

TEST_F(FramePacerTest, SleepsTheRestOfThePeriodLessTheGranularity) {
    struct Case {
        const char* name;
        double period;
        std::uint32_t overshootMs;  // the granularity is 1 + overshoot ms
        std::uint32_t workMs;       // time spent in the frame before the wait
        std::vector<std::uint32_t> sleeps;
        double lateness;
    } cases[] = {
        // 375 ms left less 125; the sleep overshoots by 124 ms and so wakes
        // 1 ms before the mark.
        {"early frame", 0.5, 124, 125, {250}, -0.001},
        // 250.9765625 ms is truncated toward zero.
        {"fraction of a ms", 0.5 + 1.0 / 1024, 124, 125, {250}, -0.0019765625},
        // Less left than the granularity: still a 1 ms sleep.
        {"less left than the granularity", 0.5, 249, 375, {1}, 0.125},
        // Exactly on time or late: no sleep at all.
        {"on the mark", 0.5, 124, 500, {}, 0.0},
        {"late frame", 0.5, 124, 625, {}, 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVirtualTime time(c.overshootMs);
        FramePacer pacer;
        pacer.start(c.period);
        const double started = pacer.frameStart;
        time.clock.advance(c.workMs);
        EXPECT_DOUBLE_EQ(pacer.getElapsed(), c.workMs / 1000.0);
        pacer.wait();
        EXPECT_EQ(time.clock.sleeps, c.sleeps);
        EXPECT_NEAR(pacer.lateness, c.lateness, 1e-12);
        EXPECT_DOUBLE_EQ(pacer.previousFrameStart, started);
        EXPECT_DOUBLE_EQ(pacer.frameStart, time.keeper->getTime());
    }
}

// The console and the configuration may hand over any period: one wait
// never sleeps longer than the longest period, and never not at all when
// time is left.
TEST_F(FramePacerTest, AnyPeriodSleepsABoundedTime) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double period;
        std::vector<std::uint32_t> sleeps;
    } cases[] = {
        {1.5, {1000}}, {1e6, {1000}}, {1e10, {1000}}, {1e300, {1000}},
        {inf, {1000}}, {-1e300, {}},  {-inf, {}},     {std::nan(""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        ScopedVirtualTime time(0);
        FramePacer pacer;
        pacer.start(c.period);
        pacer.wait();
        EXPECT_EQ(time.clock.sleeps, c.sleeps);
        EXPECT_DOUBLE_EQ(pacer.frameStart, time.keeper->getTime());
    }
}

TEST_F(FramePacerTest, ALateFrameIsNotMadeUpFor) {
    ScopedVirtualTime time(124);
    jov()->timer.start(0.25);
    time.clock.advance(625);
    jov()->timer.wait();
    // The whole long frame is the next step, and the next period counts from
    // the end of the late wait, not from its scheduled end.
    EXPECT_DOUBLE_EQ(jov()->getFrameDelta(), 0.625);
    time.clock.advance(125);
    jov()->timer.wait();
    // 125 ms left, all of it granularity: the 1 ms sleep lands on the mark.
    EXPECT_EQ(time.clock.sleeps, std::vector<std::uint32_t>{1});
    EXPECT_DOUBLE_EQ(jov()->getFrameDelta(), 0.25);
    EXPECT_DOUBLE_EQ(jov()->getFrameTime(), jov()->timer.frameStart);
}

TEST_F(FramePacerTest, StartingGivesAZeroStepUntilTheNextWait) {
    ScopedVirtualTime time(124);
    jov()->timer.start(0.125);
    time.clock.advance(125);
    jov()->timer.wait();
    ASSERT_DOUBLE_EQ(jov()->getFrameDelta(), 0.125);
    // A new period (the settings, the console) restarts the frame.
    const double lateness = jov()->timer.lateness;
    time.clock.advance(50);
    jov()->timer.start(0.25);
    EXPECT_DOUBLE_EQ(jov()->getFrameDelta(), 0.0);
    EXPECT_DOUBLE_EQ(jov()->getFrameTime(), time.keeper->getTime());
    EXPECT_DOUBLE_EQ(jov()->timer.period, 0.25);
    EXPECT_DOUBLE_EQ(jov()->timer.lateness, lateness);
}

TEST_F(FramePacerTest, DebugKeysWarpTheFrameDelta) {
    constexpr int F10 = 68;
    constexpr int F11 = 87;
    struct Case {
        bool release;
        bool f10, f11;
        double delta;
    } cases[] = {
        {false, false, false, 0.5}, {false, false, true, 2.5},
        {false, true, false, 0.05}, {false, true, true, 2.5},  // F11 wins
        {true, false, true, 0.5},   {true, true, false, 0.5},
    };
    ScriptedInput input;
    jov()->timer.previousFrameStart = 10.0;
    jov()->timer.frameStart = 10.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "release " << c.release << " F10 " << c.f10 << " F11 " << c.f11);
        jov()->bRelease = c.release;
        input.keys[F10] = c.f10;
        input.keys[F11] = c.f11;
        EXPECT_DOUBLE_EQ(jov()->getFrameDelta(), c.delta);
    }
}

}  // namespace
