// The credits and the help screen of the built program, driven as a player
// drives them: the credits rise over the stars and give the main menu back
// by themselves after their minute; each of the help screen's two links ends
// the program and hands its address to the desktop's opener (a script
// standing in for it) once the program has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// The credits' minute counts the program's frames at most a twentieth of a
// second each: on a loaded machine, whose frames take longer, it lasts
// several minutes. A failure limit, far beyond that.
constexpr double CREDITS_SECONDS = 480.0;

// The main menu, after the logo and a first start's name.
std::string reachMenu(ProgramRun& run) {
    const std::string window = startToWindow(run, START_SECONDS);
    if (window.empty()) return window;
    Player player(run, window);
    if (!player.passTheLogo() || !player.enterName("Ada")) return "";
    return window;
}

// The High scores button's blue frame, drawn only while the main menu is up.
bool menuShown(const DecodedImage& shot) {
    return shot.width == 640 && blueAt(shot, 230, 280) >= 100 && blueAt(shot, 410, 280) >= 100;
}

// Rows of light text in a screenshot: how many light pixels each row holds
// across the middle of the view, away from the version line in the corner.
std::vector<int> lightRows(const DecodedImage& shot) {
    std::vector<int> rows(size_t(shot.height), 0);
    for (int y = 0; y < shot.height - 40; ++y) rows[size_t(y)] = brightPixels(shot, 120, y, 520, y + 1);
    return rows;
}

// How far the text rose between two screenshots: the upward shift that
// best lays the later rows over the earlier ones.
int rise(const std::vector<int>& before, const std::vector<int>& after) {
    int best = 0;
    long bestScore = -1;
    for (int shift = 0; shift < 240; ++shift) {
        long score = 0;
        for (size_t y = 0; y + size_t(shift) < before.size(); ++y) score += long(after[y]) * before[y + size_t(shift)];
        if (score > bestScore) {
            bestScore = score;
            best = shift;
        }
    }
    return best;
}

// A first start on the main menu, with the opener replaced.
class HelpAndCredits : public ::testing::Test {
protected:
    void SetUp() override {
        window = reachMenu(run);
        ASSERT_FALSE(window.empty());
    }

    ProgramRun run;
    const StandInOpener opener{run};
    std::string window;
};

}  // namespace

TEST_F(HelpAndCredits, TheCreditsRiseForTheirMinuteAndGiveTheMenuBackThenTheOnLineHelpOpensAfterExit) {
    Player player(run, window);
    ASSERT_TRUE(menuShown(player.screenshot()));

    ASSERT_TRUE(player.clickTo(0, -120, "ContextCredits"));
    // The first lines come up from below the view, and go on rising. Every
    // screenshot looked at is of the credits, as the log tells: they end by
    // themselves, and the menu after them has light text too.
    const auto credits = [&] { return player.lastScreenshotScreen() == "ContextCredits"; };
    DecodedImage early;
    ASSERT_TRUE(run.waitFor(
        [&] {
            early = player.screenshot();
            return early.width == 640 && (!credits() || brightPixels(early, 120, 0, 520, 440) > 200);
        },
        CREDITS_SECONDS))
        << "lines of text";
    ASSERT_TRUE(credits()) << "the credits ended before their lines showed: " << player.lastScreenshotScreen();
    EXPECT_FALSE(menuShown(early)) << "the credits cover the menu";
    // The credits move by the program's own time, which a loaded machine's
    // long frames hold back: later screenshots are taken until the text has
    // risen, about half a second of that time at 30 pixels a second.
    int risen = 0;
    EXPECT_TRUE(run.waitFor(
        [&] {
            const DecodedImage later = player.screenshot();
            if (later.width != 640) return false;
            if (!credits()) return true;
            risen = rise(lightRows(early), lightRows(later));
            return risen >= 15;
        },
        CREDITS_SECONDS))
        << "upwards: " << risen << " pixels";
    EXPECT_TRUE(credits()) << "the credits ended before their text had risen: " << player.lastScreenshotScreen();

    // Nothing pressed: the credits end on their own, not before a minute of
    // the program's time, told by the log's own clock.
    ASSERT_TRUE(run.waitForScreen("MyContextMain", CREDITS_SECONDS)) << "the menu never came back";
    EXPECT_GE(ProgramRun::millisecondsBetween(run.log(), "Showing ContextCredits.", "Showing MyContextMain.") / 1000.0,
              59.0);
    EXPECT_TRUE(menuShown(player.screenshot()));

    // Options, Help, On-line help.
    ASSERT_TRUE(player.clickTo(0, -80, "ContextOptions"));
    ASSERT_TRUE(player.clickTo(0, -190, "ContextHelp"));
    player.clickView(0, 0);
    ASSERT_EQ(run.waitForExit(60.0), 0) << run.output();
    EXPECT_EQ(opener.arguments(), "http://plumora.invalid/qro/onlinehelp.php\n");
}

TEST_F(HelpAndCredits, TheDocumentationLinkOpensTheLocalReadmeByItsFullPathAfterExit) {
    Player player(run, window);
    ASSERT_TRUE(player.clickTo(0, -80, "ContextOptions"));
    ASSERT_TRUE(player.clickTo(0, -190, "ContextHelp"));
    player.clickView(0, 50);  // Documentation
    ASSERT_EQ(run.waitForExit(60.0), 0) << run.output();
    EXPECT_EQ(opener.arguments(), run.runFolder + "/readme.htm\n");
}
