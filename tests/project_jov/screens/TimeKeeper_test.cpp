// The engine clock on a virtual tick counter: the sleep granularity measured
// at start-up, and the windows of time it takes out across mode steps.
#include "TimeKeeper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform.h"
#include "RuntimeClassManager.h"
#include "TestEngine.h"
#include "VirtualClock.h"

using testsupport::ScopedVirtualTime;

namespace {

class TimeKeeperTest : public TestEngine {};

TEST_F(TimeKeeperTest, MeasuresTheShortestSleepOrNothingOnAStalledMachine) {
    struct Case {
        std::uint32_t overshootMs;
        double granularity;
        const char* logged;
    } cases[] = {
        {9, 0.010, "TimeKeeper(): Sleep() granularity: 10.000 ms."},
        {0, 0.001, "TimeKeeper(): Sleep() granularity: 1.000 ms."},
        // Every sample took a whole second: no usable measurement.
        {999, 0.0, "TimeKeeper(): Sleep() granularity: 0.000 ms."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overshootMs);
        ScopedVirtualTime time(c.overshootMs, 5000);
        EXPECT_NEAR(time.keeper->sleepGranularity, c.granularity, 1e-9);
        // Ten samples of two sleeps each, then the origin is read.
        const std::uint32_t origin = 5000 + 20 * (1 + c.overshootMs);
        EXPECT_EQ(time.keeper->tickCountOrigin, origin);
        const std::string log = logText();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("TimeKeeper(): getTickCount() origin: " + std::to_string(origin) + "."), std::string::npos);
    }
    const std::string log = logText();
    EXPECT_LT(log.find("TimeKeeper(): Starting..."), log.find("Sleep() granularity"));
    EXPECT_LT(log.find("origin:"), log.find("TimeKeeper(): Started."));
}

// Bracketed by readings of the system's counter, never bounded by how fast
// the machine is: the shortest of the ten samples is at most their mean, and
// their sleeps fall within the construction.
TEST_F(TimeKeeperTest, RunsOnTheSystemTickCounterByDefault) {
    const double built = getTicksMs() / 1000.0;
    TimeKeeper keeper;
    const double before = getTicksMs() / 1000.0;
    const double raw = keeper.getRawTime();
    const double after = getTicksMs() / 1000.0;
    if (keeper.sleepGranularity == 0.0) {
        EXPECT_GE(before - built, 10.0) << "no measurement only when every sample stalled for a second";
    } else {
        // Differences of millisecond readings in seconds: equal up to rounding.
        EXPECT_GE(keeper.sleepGranularity, 0.001 - 1e-9) << "a real sleep of 1 ms lasts at least that";
        EXPECT_LE(keeper.sleepGranularity, (before - built) / 10.0 + 1e-9);
    }
    EXPECT_GE(raw, before);
    EXPECT_LE(raw, after);
    EXPECT_EQ(keeper.discardedTime, 0.0);
}

TEST_F(TimeKeeperTest, IsRegisteredWithoutParentOrFactory) {
    RuntimeClass* record = RuntimeClassManager::getInstance()->findByHash(RuntimeClass::hashName("TimeKeeper"));
    ASSERT_EQ(record, TimeKeeper::staticRuntimeClass());
    EXPECT_EQ(record->name, "TimeKeeper");
    EXPECT_EQ(record->parent, nullptr);
    EXPECT_EQ(record->createObject(), nullptr);
}

// One mode step after the clock has advanced by ms.
struct Step {
    std::uint32_t afterMs;
    std::int32_t from, to;
};

TEST_F(TimeKeeperTest, DiscardsTheWindowsThatTheModeStepsOpenAndClose) {
    struct Case {
        const char* name;
        bool tickWhilePaused;
        std::vector<Step> steps;
        double discarded;
    } cases[] = {
        // Losing focus changes nothing; 4 s without a surface are cut out.
        {"surface lost while ticking", true, {{1000, 3, 2}, {500, 2, 1}, {4000, 1, 2}, {700, 2, 3}}, 4.0},
        // One window from 3 -> 2 to 2 -> 3; the surface steps inside it are ignored.
        {"focus lost, not ticking", false, {{1000, 3, 2}, {500, 2, 1}, {4000, 1, 2}, {700, 2, 3}}, 5.2},
        {"focus lost only, ticking", true, {{1000, 3, 2}, {2500, 2, 3}}, 0.0},
        {"two windows add up", false, {{100, 3, 2}, {250, 2, 3}, {1000, 3, 2}, {1500, 2, 3}}, 1.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jov()->bTickWhilePaused = c.tickWhilePaused;
        ScopedVirtualTime time(0);
        for (const Step& step : c.steps) {
            time.clock.advance(step.afterMs);
            time.keeper->onJOVmodeChange(step.from, step.to);
        }
        EXPECT_NEAR(time.keeper->discardedTime, c.discarded, 1e-9);
        EXPECT_NEAR(time.keeper->getTime(), time.keeper->getRawTime() - c.discarded, 1e-9);
    }
}

TEST_F(TimeKeeperTest, FallsBackByTheWindowWhenItCloses) {
    jov()->bTickWhilePaused = true;
    ScopedVirtualTime time(0, 20000);
    time.keeper->onJOVmodeChange(3, 2);
    time.keeper->onJOVmodeChange(2, 1);
    const double opened = time.keeper->getTime();
    time.clock.advance(4000);
    // The clock runs on while the window is open...
    const double beforeClose = time.keeper->getTime();
    EXPECT_NEAR(beforeClose - opened, 4.0, 1e-9);
    time.keeper->onJOVmodeChange(1, 2);
    // ...and falls back to where it was when it opened.
    EXPECT_NEAR(time.keeper->getTime(), beforeClose - 4.0, 1e-9);
    EXPECT_NEAR(time.keeper->getTime(), opened, 1e-9);

    const std::string log = logText();
    const std::string opening = "onJOVmodeChange(): Starting to discard time at " +
                                JString(format("%.3lf", time.keeper->discardStartTime)) + ".";
    EXPECT_NE(log.find(opening), std::string::npos) << log;
    EXPECT_NE(log.find("onJOVmodeChange(): Discarded time is now 4.000."), std::string::npos) << log;
}

TEST_F(TimeKeeperTest, ReadsTheTickCounterAsUnsigned) {
    ScopedVirtualTime time(0, 0x80000000u + 1500u);
    EXPECT_DOUBLE_EQ(time.keeper->getRawTime(), (2147483648.0 + 1500.0 + 20.0) / 1000.0);
    EXPECT_GT(time.keeper->getTime(), 2147483.0);
}

}  // namespace
