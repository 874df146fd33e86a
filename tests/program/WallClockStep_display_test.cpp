// The wall clock stepped a day forward, then an hour back, while a timed
// screen runs (a time service or `date -s` steps it; here libfaketime does,
// for the program alone, with the monotonic clock left as it is): the intro
// story keeps its timing and plays out into the main menu by itself, as it
// does without the steps.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// The story runs on the program's own time, at most a twentieth of a
// second a frame: a loaded machine's longer frames stretch it. A failure
// limit, far below the hour a stalled story would take.
constexpr double STORY_SECONDS = 420.0;
constexpr long HOUR_MS = 3600L * 1000L;

// The wall-clock time in a screenshot's name ("Dodazed 2026-12-20 04.39.00
// 12.345.jpg", UTC), in seconds since 1970; -1 when there is none.
long long wallTimeOf(const std::string& path) {
    const std::size_t at = path.rfind("Dodazed ");
    if (at == std::string::npos) return -1;
    std::tm fields = {};
    if (strptime(path.c_str() + at + 8, "%Y-%m-%d %H.%M.%S", &fields) == nullptr) return -1;
    return static_cast<long long>(timegm(&fields));
}

}  // namespace

TEST(WallClockStep, ADayForwardThenAnHourBackWhileTheIntroRunsChangesNothingAPlayerSees) {
    ASSERT_STRNE(JOV_FAKETIME_LIBRARY, "") << "libfaketime is missing (scripts/setup.sh installs it)";
    ProgramRun run;
    const std::string stepFile = run.root.path() + "/wall-clock-step";
    writeWholeFile(stepFile, "+0\n");
    ASSERT_TRUE(run.startWith({{"LD_PRELOAD", JOV_FAKETIME_LIBRARY},
                               {"FAKETIME_TIMESTAMP_FILE", stepFile},
                               {"FAKETIME_NO_CACHE", "1"},
                               {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                               // The sanitizers' runtime wants to come first; the preloaded clock does.
                               {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}}));
    ASSERT_TRUE(run.waitForLog("Global initialization complete at t=", START_SECONDS))
        << run.output() << run.log().substr(0, 3000);
    const std::string window = run.focusWindow();
    ASSERT_FALSE(window.empty()) << run.output();
    Player player(run, window);
    // The maker's logo gives way to the story by itself.
    ASSERT_TRUE(run.waitForLog("Showing ContextLogo.", START_SECONDS)) << run.log().substr(0, 3000);

    // Each step is seen by the program once its screenshot's name carries
    // the time it read; the story, two minutes long, still stands.
    const struct {
        const char* step;
        long long ahead;
    } steps[] = {{"+1d\n", 24 * 3600}, {"+23h\n", 23 * 3600}};
    for (const auto& step : steps) {
        writeWholeFile(stepFile, step.step);
        const std::string shot = player.screenshotFile();
        ASSERT_FALSE(shot.empty()) << "no screenshot after " << step.step << "; the screen is '" << run.screen()
                                   << "', the log ends:\n"
                                   << run.log().substr(run.log().size() > 2000 ? run.log().size() - 2000 : 0);
        const long long ahead = wallTimeOf(shot) - static_cast<long long>(std::time(nullptr));
        EXPECT_GT(ahead, step.ahead - 600) << shot;
        EXPECT_LT(ahead, step.ahead + 600) << shot;
    }
    ASSERT_EQ(run.screen(), "ContextLogo") << "the steps fell after the story";

    // The story plays out into the main menu by itself, by the program's
    // own clock within the time it takes.
    ASSERT_TRUE(run.waitForLog("Showing MyContextMain.", STORY_SECONDS))
        << "the story stalled; the screen is '" << run.screen() << "'";
    const long story =
        ProgramRun::millisecondsBetween(run.log(), "Showing ContextLogo.", "Showing MyContextMain.");
    EXPECT_GT(story, 0);
    EXPECT_LT(story, HOUR_MS) << "the log's clock went on through the steps";

    run.signal(SIGTERM);
    EXPECT_EQ(run.waitForExit(60.0), 0) << run.output();
}
