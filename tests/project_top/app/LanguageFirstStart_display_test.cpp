// The built program's first start in multi-language mode: the flags ask
// for the language before the menus exist, each flag's click gives the
// menus in its language and is saved, and the next start does not ask.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgramRun.h"
#include "TestSupport.h"

using testsupport::ProgramRun;

namespace {

constexpr double START_SECONDS = 90.0;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The flags stand in a column at the window's centre, 75 px apart, English
// 90 px from the top.
int flagRow(int language) {
    return 90 + 75 * language;
}

std::string screenshotsOf(const ProgramRun& run) {
    return "ls '" + run.appData + "/2.80/'Dodazed*.jpg 2>/dev/null";
}

// The screenshots, kept for a person to look at when the variable names a folder.
void keepScreenshots(const ProgramRun& run, int language) {
    const char* folder = std::getenv("PLUMORA_TEST_SCREENSHOTS");
    if (folder == nullptr) return;
    const std::string command = "for f in '" + run.appData + "/2.80/'Dodazed*.jpg; do cp \"$f\" '" + folder +
                                "/language" + std::to_string(language) + ".jpg'; done";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace

TEST(LanguageFirstStart, EachFlagGivesTheMenusInItsLanguageAndIsSaved) {
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        ProgramRun run;
        ASSERT_TRUE(run.start());
        const std::string window = run.focusWindow();
        ASSERT_FALSE(window.empty()) << run.output();
        ASSERT_TRUE(run.waitForLog("loadStuff(): Multilanguage mode (-1).", START_SECONDS)) << run.output();

        // Escape does not answer the question, and loading waits under it.
        run.pressKey("Escape");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_FALSE(contains(run.log(), "Global initialization complete"));

        run.xdotool("mousemove --window " + window + " 320 " + std::to_string(flagRow(language)) +
                    " sleep 0.2 mousedown 1 sleep 0.15 mouseup 1");
        ASSERT_TRUE(run.waitForLog("Global initialization complete at t=", START_SECONDS)) << run.output();
        // The maker's logo stands for 3.5 s, then the main menu shows.
        std::this_thread::sleep_for(std::chrono::milliseconds(5000));
        run.pressKey("F9");
        EXPECT_TRUE(run.waitFor([&] { return std::system(screenshotsOf(run).c_str()) == 0; }, 10.0));
        keepScreenshots(run, language);
        run.pressKey("alt+F4");
        EXPECT_EQ(run.waitForExit(30.0), 0) << run.output();
        const std::string config = testsupport::readWholeFile(run.savedFile("Dodazed.cfg"));
        EXPECT_TRUE(contains(config, "defaultLanguage=" + std::to_string(language))) << config;

        if (language != 4) continue;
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
