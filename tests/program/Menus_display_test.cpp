// The menus of the built program driven as a player drives them, from a
// first start: the name asked for, the greeting, the high-score table, a
// second profile added and chosen, Quit; then a second start in the same
// folder picks up the chosen profile. Screenshots taken with F9 are checked
// by pixels where the layout puts the widgets.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProfileList.h"
#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;

// Waits for the start-up, finds the window and leaves the maker's logo with
// player 2's fire key, which types nothing into a name.
std::string reachMenu(ProgramRun& run) {
    if (!run.start() || !run.waitForLog("Global initialization complete at t=", START_SECONDS)) return "";
    const std::string window = run.focusWindow();
    if (window.empty() || !Player(run, window).passTheLogo()) return "";
    return window;
}

}  // namespace

TEST(Menus, FirstStartAsksForANameThenTheMenuGreetsItAndAChosenProfileLastsToTheNextStart) {
    ProgramRun first;
    const std::string window = reachMenu(first);
    ASSERT_FALSE(window.empty()) << first.output();
    Player player(first, window);

    // No way out of the name: Escape does nothing. The 16th letter is refused.
    ASSERT_TRUE(player.on("ContextNewUser"));
    player.key("Escape");
    player.type("Adalovelacexyzwq");
    player.key("Return");
    ASSERT_TRUE(player.menuUncovered());

    // The main menu: the High scores button's frame at (0, -40), 200 x 32
    // around it, and Quit's at (-220, -190), 128 wide. The drifting nebula
    // behind them, and in the gap to the Start button above, stays darker
    // than a button's blue.
    const DecodedImage menu = player.screenshot();
    ASSERT_EQ(menu.width, 640);
    ASSERT_EQ(menu.height, 480);
    for (const auto& inside : {std::pair{230, 280}, {410, 280}, {320, 266}, {60, 430}, {140, 430}}) {
        EXPECT_GE(blueAt(menu, inside.first, inside.second), 100) << inside.first << ", " << inside.second;
    }
    for (const auto& outside : {std::pair{205, 280}, {435, 280}, {320, 300}, {320, 260}, {25, 430}, {175, 430}}) {
        EXPECT_LE(blueAt(menu, outside.first, outside.second), 85) << outside.first << ", " << outside.second;
    }

    // The table of ten default entries: the first row's "100,000" ends at x = 250.
    ASSERT_TRUE(player.clickTo(0, -40, "ContextHighScores"));
    const DecodedImage table = player.screenshot();
    ASSERT_EQ(table.width, 640);
    EXPECT_GT(brightPixels(table, 500, 88, 572, 108), 40) << "the first row's score";
    EXPECT_GT(brightPixels(table, 500, 358, 572, 378), 30) << "the tenth row's score";
    EXPECT_GT(brightPixels(table, 70, 88, 100, 108), 0) << "the first row's empty name, \"...\" at x = -250";
    ASSERT_TRUE(player.clickTo(-220, -190, "MyContextMain"));  // OK

    // The profile manager through the greeting; Add asks for the second name.
    ASSERT_TRUE(player.clickTo(0, 60, "ContextUserManager"));
    ASSERT_TRUE(player.clickTo(-160, -128, "ContextNewUser"));
    player.type("Bob");
    ASSERT_TRUE(player.keyTo("Return", "MyContextMain"));
    // Back to the first profile: its row is the first.
    ASSERT_TRUE(player.clickTo(0, 60, "ContextUserManager"));
    player.clickView(-100, 135);
    ASSERT_TRUE(player.clickTo(160, -128, "MyContextMain"));  // Done
    player.clickView(-220, -190);                             // Quit
    ASSERT_EQ(first.waitForExit(60.0), 0) << first.output();
    // The log reaches its file in pieces: read it once the program has ended.
    const std::string log = first.log();
    EXPECT_TRUE(contains(log, "Done. Clean exit."));
    const size_t named = log.find("Changing profile to 'Adalovelacexyzw'...");
    const size_t added = log.find("Changing profile to 'Bob'...");
    const size_t chosen = log.find("Changing profile to 'Adalovelacexyzw'...", named + 1);
    ASSERT_NE(named, std::string::npos) << log;
    ASSERT_NE(added, std::string::npos) << log;
    ASSERT_NE(chosen, std::string::npos) << log;
    EXPECT_LT(named, added);
    EXPECT_LT(added, chosen);

    ProgramRun second;
    copySavedFiles(first, second);
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.waitForLog("Global initialization complete at t=", START_SECONDS)) << second.output();
    EXPECT_TRUE(contains(second.log(), "Changing profile to 'Adalovelacexyzw'...")) << second.log();
    second.signal(SIGTERM);
    EXPECT_EQ(second.waitForExit(60.0), 0);
}

TEST(Menus, APressOnTheDeleteButtonNeverAlsoPicksTheProfileRowUnderIt) {
    ProgramRun run;
    {
        // Ten profiles, possible only from a profile file, written by the program's own list.
        const char* saved = std::getenv("U3_APP_DATA_PATH");
        const std::string previous = saved != nullptr ? saved : "";
        setenv("U3_APP_DATA_PATH", run.appData.c_str(), 1);
        {
            ProfileList profiles;
            for (const char* name : {"Ann", "Ben", "Cid", "Dot", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"}) {
                profiles.add(JString(name));
            }
            profiles.setCurrent(0);
        }
        setenv("U3_APP_DATA_PATH", previous.c_str(), 1);
    }
    const std::string window = reachMenu(run);
    ASSERT_FALSE(window.empty()) << run.output();
    Player player(run, window);
    ASSERT_TRUE(player.on("MyContextMain"));
    ASSERT_TRUE(player.clickTo(0, 60, "ContextUserManager"));  // the greeting
    // Row 9's band (-150 < y <= -120) lies under the Delete button (0, -128).
    // Delete asks first; "Yes" removes the current profile, Ann, and Ben moves into her row.
    ASSERT_TRUE(player.clickTo(0, -130, "ContextDialog"));
    ASSERT_TRUE(player.clickTo(-85, -25, "ContextUserManager"));  // "Yes"
    player.clickView(-100, 105);                                  // row 1, away from the buttons: now Cid
    ASSERT_TRUE(player.clickTo(160, -128, "MyContextMain"));      // Done
    player.clickView(-220, -190);                                 // Quit
    ASSERT_EQ(run.waitForExit(60.0), 0) << run.output();
    const std::string log = run.log();
    EXPECT_TRUE(contains(log, "Changing profile to 'Cid'...")) << log;
    EXPECT_FALSE(contains(log, "Changing profile to 'Jon'...")) << log;
}
