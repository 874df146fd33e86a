// A new profile made at the first start survives each end that comes from
// outside the program: the terminal that started it closing (SIGHUP, a clean
// exit), the display going away (its X server stopped, as a logout or a
// crash of the desktop does; its window's client killed, as xkill does) and
// kill -9. The next start, on a display of its own where the first one's is
// gone, comes back to the profile.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// Failure limits for a loaded machine: every wait ends once its end shows.
constexpr double EXIT_SECONDS = 60.0;

struct End {
    const char* name;
    void (*end)(ProgramRun& run, const std::string& window);
    // As waitForExit tells it: 1000 + the signal for an end by a signal.
    int status;
    bool clean;
};

const End ENDS[] = {
    {"HangUp", [](ProgramRun& run, const std::string&) { run.signal(SIGHUP); }, 0, true},
    {"DisplayStopped", [](ProgramRun& run, const std::string&) { run.display.stop(); }, 1, false},
    {"WindowKilled", [](ProgramRun& run, const std::string& window) { run.xdotool("windowkill " + window); }, 1,
     false},
    {"Killed", [](ProgramRun& run, const std::string&) { run.signal(SIGKILL); }, 1000 + SIGKILL, false},
};

class EndFromOutside : public ::testing::TestWithParam<End> {};

}  // namespace

TEST_P(EndFromOutside, KeepsTheProfileMadeAtTheFirstStart) {
    const End& end = GetParam();
    ProgramRun first;
    const std::string window = startToWindow(first, START_SECONDS);
    ASSERT_FALSE(window.empty());
    Player player(first, window);
    player.passTheLogo();
    ASSERT_TRUE(player.on("ContextNewUser"));
    player.type("Ada");
    // The main menu shows once the frame that made the profile is over.
    ASSERT_TRUE(player.keyTo("Return", "MyContextMain"));
    ASSERT_TRUE(contains(first.log(), "Changing profile to 'Ada'...")) << first.log();

    end.end(first, window);
    EXPECT_EQ(first.waitForExit(EXIT_SECONDS), end.status) << first.output();
    const std::string log = first.log();
    const std::string tail = log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_EQ(contains(log, "Done. Clean exit."), end.clean) << tail;
    if (end.status == 1) {
        EXPECT_TRUE(contains(log, "DisplayLoss(): ")) << tail;
        EXPECT_TRUE(contains(log, "DisplayLoss(): Ended without the display.")) << tail;
    }
    EXPECT_TRUE(fileExists(first.savedFile("Dodazed.pro")));
    if (end.status != 1000 + SIGKILL) {
        for (const char* file : {"Dodazed.hst", "Dodazed.cfg"}) EXPECT_TRUE(fileExists(first.savedFile(file))) << file;
    }
    EXPECT_FALSE(fileExists(first.savedFile("crash.Dodazed.log")));

    // The next start, on the same folders; the first run's log gives way to
    // its own.
    ASSERT_EQ(std::remove((first.runFolder + "/Dodazed.log").c_str()), 0);
    ProgramRun second;
    second.shareFoldersWith(first);
    ASSERT_FALSE(startToWindow(second, START_SECONDS).empty());
    EXPECT_TRUE(contains(second.log(), "Changing profile to 'Ada'...")) << second.log().substr(0, 3000);
    second.signal(SIGTERM);
    EXPECT_EQ(second.waitForExit(EXIT_SECONDS), 0) << second.output();
}

INSTANTIATE_TEST_SUITE_P(Ends, EndFromOutside, ::testing::ValuesIn(ENDS),
                         [](const ::testing::TestParamInfo<End>& info) { return std::string(info.param.name); });
