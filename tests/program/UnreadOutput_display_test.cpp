// The program started with its standard output and error going into a pipe
// whose reader has gone, as into a pager since quit or a launcher's log
// reader that ended (`plumora 2>&1 | true`). Every end that first writes a
// line there gives the status and leaves the files it does with a reader:
// the display lost, a fatal error, a second start on the folder in use, and
// a start whose log or lock file cannot be made.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

// Failure limits for a loaded machine: every wait ends once its end shows.
constexpr double START_SECONDS = 90.0;
constexpr double EXIT_SECONDS = 60.0;

std::string tail(const std::string& text) { return text.substr(text.size() > 3000 ? text.size() - 3000 : 0); }

// A first start through the maker's logo and the name question to the main
// menu, with the profile 'Ada' made.
std::string toMainMenu(ProgramRun& run) {
    if (!run.waitForLog("Global initialization complete at t=", START_SECONDS)) {
        ADD_FAILURE() << "no start-up: " << run.log().substr(0, 3000);
        return std::string();
    }
    const std::string window = run.focusWindow();
    Player player(run, window);
    if (window.empty() || !player.passTheLogo() || !player.enterName("Ada")) {
        ADD_FAILURE() << "the main menu with a new profile never showed";
        return std::string();
    }
    return window;
}

struct Case {
    const char* name;
    // Before the start: what stands in the program's way. A run the case
    // needs beside it is the other one.
    void (*prepare)(ProgramRun& run, ProgramRun& other);
    // Once the program has started: brings its end about.
    void (*end)(ProgramRun& run);
    // As waitForExit tells it.
    int status;
    // In the application-data folder after the end.
    std::vector<std::string> saved;
    // In the run's own log.
    std::vector<std::string> logged;
};

void nothingInTheWay(ProgramRun&, ProgramRun&) {}

const Case CASES[] = {
    {"DisplayLost", nothingInTheWay,
     [](ProgramRun& run) {
         if (!toMainMenu(run).empty()) run.display.stop();
     },
     1,
     {"Dodazed.hst", "Dodazed.pro"},
     {"DisplayLoss(): The connection to the display '", "DisplayLoss(): Ended without the display."}},
    {"FatalError", nothingInTheWay,
     [](ProgramRun& run) {
         const std::string window = toMainMenu(run);
         if (window.empty()) return;
         Player player(run, window);
         EXPECT_TRUE(player.holdUntil("ctrl+alt+x", [&] { return run.ended(); })) << "the crash was not taken";
     },
     255,
     {"crash.Dodazed.log", "crash.Dodazed.jpg"},
     {"Crash requested."}},
    // The first run on the same data folder, from a working folder (and a
    // log) of its own: the second start's log is its own too.
    {"SecondStart",
     [](ProgramRun& run, ProgramRun& other) {
         ASSERT_FALSE(startToWindow(other, START_SECONDS).empty());
         run.appData = other.appData;
     },
     [](ProgramRun&) {},
     0,
     {},
     {"main(): The program is already running on the data folder '"}},
    // The log's lines go to standard error, where nobody reads them: the
    // window shows that the program got on.
    {"ReadOnlyWorkingFolder",
     [](ProgramRun& run, ProgramRun&) {
         ASSERT_EQ(chmod(run.runFolder.c_str(), 0555), 0);
         run.bWithoutFileAccessOverride = true;
     },
     [](ProgramRun& run) {
         if (!run.focusWindow().empty()) run.signal(SIGTERM);
     },
     0,
     {"Dodazed.hst", "Dodazed.pro"},
     {}},
    // No lock file can be made, and nothing can be saved; the log can.
    {"ReadOnlyDataFolder",
     [](ProgramRun& run, ProgramRun&) {
         ASSERT_EQ(chmod(run.savedFile("").c_str(), 0555), 0);
         run.bWithoutFileAccessOverride = true;
     },
     [](ProgramRun& run) {
         if (run.waitForLog("Global initialization complete at t=", START_SECONDS)) run.signal(SIGTERM);
     },
     0,
     {},
     {"Done. Clean exit."}},
};

class UnreadOutput : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(UnreadOutput, EndsAsWithAReader) {
    const Case& c = GetParam();
    ProgramRun other;
    ProgramRun run;
    c.prepare(run, other);
    if (HasFatalFailure()) return;
    run.bOutputUnread = true;
    ASSERT_TRUE(run.start());
    c.end(run);
    EXPECT_EQ(run.waitForExit(EXIT_SECONDS), c.status) << tail(run.log());
    ASSERT_EQ(chmod(run.runFolder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(run.savedFile("").c_str(), 0755), 0);

    const std::string log = run.log();
    for (const std::string& line : c.logged) EXPECT_TRUE(contains(log, line)) << line << "\n" << tail(log);
    for (const std::string& file : c.saved) EXPECT_TRUE(fileExists(run.savedFile(file))) << file;

    if (c.status == 255) {
        // The next start offers the crash report; the crashed run's log
        // gives way to its own.
        ASSERT_EQ(std::remove((run.runFolder + "/Dodazed.log").c_str()), 0);
        ProgramRun next;
        next.shareFoldersWith(run);
        const std::string window = startToWindow(next, START_SECONDS);
        ASSERT_FALSE(window.empty());
        EXPECT_TRUE(Player(next, window).on("ContextErrorReport"));
        next.signal(SIGTERM);
        EXPECT_EQ(next.waitForExit(EXIT_SECONDS), 0) << next.output();
    }
    if (other.processId() > 0) {
        EXPECT_FALSE(other.ended()) << "the first run goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, UnreadOutput, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
