// The built program driven at a quick player's pace: clicks and key strokes
// that go down and up again well within one frame. A click on a language
// flag answers the first start's question, a name typed fast with Shifted
// capitals, and one letter held long enough for the desktop to repeat it,
// becomes the profile's name exactly, and a click on Quit ends the program.
// Names with double letters typed fast keep both letters of each pair.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;

// The name typed as xdotool types, a key every 30 ms with Shift for the
// capitals, once the question stands; then Return, and the main menu.
::testing::AssertionResult typeFast(ProgramRun& run, Player& player, const std::string& name) {
    if (::testing::AssertionResult asked = player.on("ContextNewUser"); !asked) return asked;
    run.xdotool("type --delay 30 '" + name + "'");
    return player.keyTo("Return", "MyContextMain");
}

}  // namespace

TEST(Typing, QuickClicksAndFastTypingAreAllTaken) {
    ProgramRun run;
    // A first start: no language saved, so the flags ask for one.
    writeWholeFile(run.savedFile("Dodazed.cfg"), "[JovGraphics]\nbFullScreen=No\n");
    ASSERT_TRUE(run.start());
    ASSERT_FALSE(run.focusWindow().empty()) << run.output();
    // The question's dark blue beside the flags, away from the pointer.
    ASSERT_TRUE(run.waitFor([&] { return run.pixelOf("root", 600, 20) == "#001030"; }, START_SECONDS)) << run.log();
    const std::string window = run.focusWindow();
    Player player(run, window);

    // The third flag stands at the window's centre. One click, no hold.
    player.moveTo(320, 240);
    run.xdotool("click 1");
    ASSERT_TRUE(run.waitForLog("Global initialization complete at t=", START_SECONDS)) << run.output();
    ASSERT_TRUE(player.passTheLogo());
    ASSERT_TRUE(player.on("ContextNewUser"));

    // The name, typed a key every 10 ms with Shift for the capitals; one
    // letter is held for 1.5 s, past the desktop's repeat delay.
    run.xdotool("type --delay 10 'ZXCVBNM '");
    run.xdotool("keydown z sleep 1.5 keyup z");
    run.xdotool("type --delay 10 xcvbnm");
    run.xdotool("key Return");
    ASSERT_TRUE(player.on("MyContextMain"));

    // Quit, on the main menu at (-220, -190): one click, no hold.
    player.moveTo(player.windowX(-220), player.windowY(-190));
    run.xdotool("click 1");
    ASSERT_EQ(run.waitForExit(60.0), 0) << run.output();
    // The log reaches its file in blocks: read it once the program has ended.
    const std::string log = run.log();
    EXPECT_TRUE(contains(log, "Changing profile to 'ZXCVBNM zxcvbnm'...")) << log;
    // The X server sends the repeats of a held key as presses alone.
    EXPECT_FALSE(contains(log, "The desktop repeats held keys as releases and presses.")) << log;
    EXPECT_TRUE(contains(readWholeFile(run.savedFile("Dodazed.cfg")), "defaultLanguage=2"));
}

// The second letter of a double letter comes a frame after the first's
// release, or in the frame that takes it: either way a second letter.
TEST(Typing, DoubleLettersTypedFastKeepBothLetters) {
    const char* names[] = {"Anna Moss", "Otto Hill", "Lee Mann", "Bess Kidd", "Ella Voss"};
    ProgramRun run;
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLog("Global initialization complete at t=", START_SECONDS)) << run.output();
    const std::string window = run.focusWindow();
    ASSERT_FALSE(window.empty()) << run.output();
    Player player(run, window);
    ASSERT_TRUE(player.passTheLogo());
    ASSERT_TRUE(typeFast(run, player, names[0]));
    // Each further name through the greeting's profile manager and its Add.
    for (std::size_t i = 1; i < std::size(names); ++i) {
        ASSERT_TRUE(player.clickTo(0, 60, "ContextUserManager"));
        ASSERT_TRUE(player.clickTo(-160, -128, "ContextNewUser"));
        ASSERT_TRUE(typeFast(run, player, names[i])) << names[i];
    }
    player.clickView(-220, -190);  // Quit
    ASSERT_EQ(run.waitForExit(60.0), 0) << run.output();
    // The log reaches its file in blocks: read it once the program has ended.
    const std::string log = run.log();
    for (const char* name : names) {
        EXPECT_TRUE(contains(log, "Changing profile to '" + std::string(name) + "'...")) << name << "\n" << log;
    }
    // Xvfb, like most X servers, sends a held key's repeats as presses
    // alone: every release and press reaches the program as the player's.
    EXPECT_FALSE(contains(log, "The desktop repeats held keys as releases and presses.")) << log;
}
