// The built program's first start in multi-language mode: the flags ask
// for the language before the menus exist, each flag's click gives the
// menus in its language and is saved, and the next start does not ask.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using testsupport::contains;
using testsupport::ProgramRun;

namespace {

constexpr double START_SECONDS = 90.0;

// The flags stand in a column at the window's centre, 75 px apart, English
// 90 px from the top.
int flagRow(int language) { return 90 + 75 * language; }

// The screenshot, kept for a person to look at when the variable names a folder.
void keepScreenshot(const std::string& file, int language) {
    const char* folder = std::getenv("PLUMORA_TEST_SCREENSHOTS");
    if (folder == nullptr) return;
    const std::string command =
        "cp '" + file + "' '" + folder + "/language" + std::to_string(language) + ".jpg'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace

class LanguageFirstStart : public ::testing::TestWithParam<int> {};

TEST_P(LanguageFirstStart, TheFlagGivesTheMenusInItsLanguageAndIsSaved) {
    const int language = GetParam();
    {
        ProgramRun run;
        // A first start: no language saved.
        testsupport::writeWholeFile(run.savedFile("Dodazed.cfg"), "[JovGraphics]\nbFullScreen=No\n");
        ASSERT_TRUE(run.start());
        ASSERT_FALSE(run.focusWindow().empty()) << run.output();
        // The question, drawn: its dark blue beside the flags. The window
        // stands at the display's corner (no window manager); the pixel is
        // away from where the system pointer may stand.
        ASSERT_TRUE(run.waitForScreen("ContextLanguageSelect", START_SECONDS)) << run.output();
        ASSERT_TRUE(run.waitFor([&] { return run.pixelOf("root", 600, 20) == "#001030"; }, START_SECONDS)) << run.log();
        const std::string window = run.focusWindow();
        testsupport::Player player(run, window);

        // Escape does not answer the question, and loading waits under it.
        // Each screenshot is taken at a frame after the one that wrote the
        // screenshot before it: by the third, the frame that took Escape and
        // the next one, which would have shown the screen under the question,
        // have run and logged.
        run.pressKey("Escape");
        for (int shot = 0; shot < 3; ++shot) ASSERT_FALSE(player.screenshotFile().empty()) << run.output();
        EXPECT_EQ(run.screen(), "ContextLanguageSelect");
        EXPECT_FALSE(contains(run.log(), "Global initialization complete"));

        // The program holds the pointer; past the window's edge it lets it go,
        // and the next click takes it back where it lands: on the flag.
        player.clickAt(320, flagRow(language));
        ASSERT_TRUE(run.waitFor([&] { return run.screen() != "ContextLanguageSelect"; }, START_SECONDS))
            << run.output();
        ASSERT_TRUE(run.waitForLog("Global initialization complete at t=", START_SECONDS)) << run.output();
        // Past the maker's logo and the intro, the name question in the language chosen.
        ASSERT_TRUE(player.passTheLogo());
        ASSERT_TRUE(player.on("ContextNewUser"));
        const std::string named = player.screenshotFile();
        EXPECT_FALSE(named.empty()) << "F9 writes a screenshot";
        if (!named.empty()) keepScreenshot(named, language);
        run.pressKey("alt+F4");
        EXPECT_EQ(run.waitForExit(60.0), 0) << run.output();
        const std::string config = testsupport::readWholeFile(run.savedFile("Dodazed.cfg"));
        EXPECT_TRUE(contains(config, "defaultLanguage=" + std::to_string(language))) << config;
        EXPECT_TRUE(contains(run.log(), "loadStuff(): Multilanguage mode (-1)."));

        if (language != 4) return;
        // The next start asks nothing: loading runs through to the menus.
        ProgramRun again;
        const std::string saved = testsupport::readWholeFile(run.savedFile("Dodazed.cfg"));
        testsupport::writeWholeFile(again.savedFile("Dodazed.cfg"), saved);
        ASSERT_TRUE(again.start());
        EXPECT_TRUE(again.waitForLog("Global initialization complete at t=", START_SECONDS)) << again.output();
        EXPECT_TRUE(contains(again.log(), "loadStuff(): Multilanguage mode (4).")) << again.log();
        again.signal(SIGTERM);
        EXPECT_EQ(again.waitForExit(60.0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LanguageFirstStart, ::testing::Range(0, 5));
