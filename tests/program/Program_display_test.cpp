// The built program as a player starts it: the loader runs to its end, the
// maker's logo shows, F9 takes a screenshot, and Alt+F4, SIGTERM or SIGINT
// end it cleanly with the settings, scores and profiles saved; a missing
// archive entry ends it through the fatal path with its crash files, also
// when the data folder's path holds another picture format's extension.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "ProgramRun.h"
#include "TestSupport.h"

using testsupport::contains;
using testsupport::ProgramRun;

namespace {

// Start-up under the sanitizers on a shared machine: generous.
constexpr double START_SECONDS = 90.0;

void expectCleanExitWithFilesSaved(ProgramRun& run, int status) {
    EXPECT_EQ(status, 0) << run.output();
    const std::string log = run.log();
    EXPECT_TRUE(contains(log, "Done. Clean exit.")) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
    EXPECT_FALSE(contains(log, "Objects still allocated"));
    for (const char* file : {"Dodazed.hst", "Dodazed.pro", "Dodazed.cfg"}) {
        EXPECT_TRUE(testsupport::fileExists(run.savedFile(file))) << file;
    }
}

}  // namespace

TEST(Program, RunsTheLoaderShowsTheLogoAndEndsOnAltF4WithF9Screenshot) {
    ProgramRun run;
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLog("Global initialization complete at t=", START_SECONDS)) << run.output();
    // Applying the settings may have made the window anew: find it now.
    ASSERT_FALSE(run.focusWindow().empty()) << run.output();

    // The logo stands for 3.5 s of its own time: enough for both keys.
    run.pressKey("F9");
    const std::string screenshots = "ls '" + run.appData + "/2.80/'Dodazed*.jpg >/dev/null 2>&1";
    EXPECT_TRUE(run.waitFor([&] { return std::system(screenshots.c_str()) == 0; }, 60.0)) << "F9 writes a screenshot";
    run.pressKey("alt+F4");
    expectCleanExitWithFilesSaved(run, run.waitForExit(60.0));

    const std::string log = run.log();
    EXPECT_TRUE(contains(log, "Loader(): Loading resources...")) << log;
    EXPECT_TRUE(contains(log, "loadStuff(): Multilanguage mode (0).")) << "the shipped data is multi-language";
    EXPECT_TRUE(contains(log, "Creating stream for 'sfx/music/justtofunk.ogg'."));
    EXPECT_LT(log.find("Entering game loop."), log.find("Global initialization complete"));
    const std::string config = testsupport::readWholeFile(run.savedFile("Dodazed.cfg"));
    EXPECT_TRUE(contains(config, "[ContextAutoConfigure]\n")) << config;
    EXPECT_TRUE(contains(config, "\nbAutoConfigure=Yes\n")) << config;
    EXPECT_TRUE(contains(config, "\nbPauseAutoConfigure=No\n")) << config;
}

TEST(Program, SignalsEndItAsAWindowCloseDoes) {
    for (int number : {SIGTERM, SIGINT}) {
        ProgramRun run;
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(run.waitForLog("Entering game loop.", START_SECONDS)) << run.output();
        run.signal(number);
        expectCleanExitWithFilesSaved(run, run.waitForExit(60.0));
        EXPECT_FALSE(contains(run.log(), "Global initialization complete")) << "it ended while loading";
    }
}

TEST(Program, SingleLanguageModeRunsInTheStaticConfigurationsLanguage) {
    ProgramRun run;
    run.replaceFile("Dodazed.cfg.static",
                    "[Language]\nbMultilanguage=No\nsingleLanguage=9\n\n[Edition]\nbHoliday=No\n\n[Graphics]\n"
                    "ditherDepth=0\n\n[Input]\nhardwareMouseScaling=1.0\n");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLog("Global initialization complete at t=", START_SECONDS)) << run.output();
    run.signal(SIGTERM);
    expectCleanExitWithFilesSaved(run, run.waitForExit(60.0));
    EXPECT_TRUE(contains(run.log(), "loadStuff(): Single language mode (0).")) << "language 9 is taken as 0";
    const std::string config = testsupport::readWholeFile(run.savedFile("Dodazed.cfg"));
    EXPECT_TRUE(contains(config, "defaultLanguage=0")) << config;
}

TEST(Program, AFileMissingFromTheArchiveEndsThroughTheFatalPathWithCrashFiles) {
    testsupport::TempDir work;
    const std::string wadtool = std::string(JOV_BINARY_DIR) + "/tools/wadtool/wadtool";
    const std::string files = work.path() + "/files";
    ASSERT_EQ(std::system((wadtool + " extract " JOV_DATA_DIR "/Dodazed.dat " + files + " >/dev/null").c_str()), 0);
    ASSERT_EQ(std::remove((files + "/gfx/qro/egg.tga").c_str()), 0);
    ASSERT_EQ(std::system((wadtool + " build " + files + " " + work.path() + "/Dodazed.dat >/dev/null").c_str()), 0);

    ProgramRun run;
    run.replaceFile("Dodazed.dat", testsupport::readWholeFile(work.path() + "/Dodazed.dat"));
    // A data folder whose path holds ".tga": the crash screenshot is a JPEG all the same.
    run.moveAppData(run.root.path() + "/pics.tga/app");
    ASSERT_TRUE(run.start());
    EXPECT_EQ(run.waitForExit(START_SECONDS), 255);
    EXPECT_TRUE(contains(run.output(), "*** ERROR *** Error: File 'gfx/qro/egg.tga' does not exist.")) << run.output();
    // The report names the source file from the source root, no folder of the build machine.
    EXPECT_TRUE(contains(run.output(), "\n File: project_jov/src/")) << run.output();
    EXPECT_FALSE(contains(run.output(), JOV_SOURCE_DIR)) << run.output();
    EXPECT_TRUE(contains(run.log(), "Forced exit."));
    EXPECT_TRUE(testsupport::fileExists(run.savedFile("crash.Dodazed.log")));
    EXPECT_TRUE(testsupport::fileExists(run.savedFile("crash.Dodazed.jpg")));
    EXPECT_FALSE(testsupport::fileExists(run.savedFile("Dodazed.hst"))) << "only a clean exit saves";
}
