// The whole engine losing its display: the connection cut under Xlib's feet
// (the X server gone, the window's client killed) or a request the display
// refuses. The program saves what the layers above hand in and the user
// configuration, logs why and ends with status 1, making no further X call;
// inside the fatal-error sink the loss ends the program the sink's way.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "DisplayLoss.h"
#include "ErrorManager.h"
#include "GameInfo.h"
#include "Jov.h"
#include "Platform.h"
#include "ProgramRun.h"
#include "TestEngine.h"
#include "TestSupport.h"

// Last: the X11 headers define names such as None and Bool.
#include <SDL_syswm.h>

namespace {

// The engine's own connection to the display, through which it reads its
// events.
Display* engineDisplay() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWMInfo(&info) == 1 ? info.info.x11.display : nullptr;
}

// What the display's loss takes from the program, one way or the other.
void cutTheConnection() { shutdown(ConnectionNumber(engineDisplay()), SHUT_RDWR); }
void askForAWindowThatIsNot() { XDestroyWindow(engineDisplay(), 0x1FFFFF); }

// The save step of the layers above: a file beside the program's.
void saveRecords() { testsupport::writeWholeFile("records-saved.txt", "saved"); }

class DisplayLossTest : public ::testing::Test {
protected:
    void SetUp() override {
        static testsupport::PrivateDisplay display;
        ASSERT_FALSE(display.name.empty());
        setenv("DISPLAY", display.name.c_str(), 1);
        testsupport::writeWholeFile("Dodazed.cfg.static",
                                    "[Language]\nbMultilanguage=Yes\nsingleLanguage=0\n[Edition]\nbHoliday=No\n"
                                    "[Graphics]\nditherDepth=16\n[Input]\nhardwareMouseScaling=1.0\n");
        testsupport::writeWholeFile(configPath(), "[JovGraphics]\nbFullScreen=No\n");
    }
    static std::string configPath() { return getAppDataPath(true) + GAME_NAME + ".cfg"; }

    // In a death test's child, forked from a test that never starts an
    // engine (no OpenGL driver threads to wait on): a started engine with
    // the layers' save step and a language chosen, then the loss, and the
    // events read as the main loop reads them.
    static void startAndLose(void (*loss)()) {
        std::fflush(stdout);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        new Jov();
        DisplayLoss::setSaveStep(saveRecords);
        theJov->defaultLanguage = 3;
        loss();
        SDL_PumpEvents();
        XSync(engineDisplay(), False);
    }
};

TEST_F(DisplayLossTest, SavesTheRecordsAndTheConfigurationLogsWhyAndEndsWithStatusOne) {
    struct Case {
        const char* what;
        void (*loss)();
        const char* why;
    };
    const Case cases[] = {
        {"the connection cut", cutTheConnection, "The connection to the display ':[0-9]+' was lost\\."},
        // X_DestroyWindow is request 4; BadWindow is error 3.
        {"a request refused", askForAWindowThatIsNot, "The display refused request 4\\.0 with error 3\\."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("records-saved.txt");
        testsupport::writeWholeFile(configPath(), "[JovGraphics]\nbFullScreen=No\n");
        EXPECT_EXIT(startAndLose(c.loss), ::testing::ExitedWithCode(1),
                    ::testing::ContainsRegex(std::string(c.why) + " The program ends\\."));
        EXPECT_EQ(testsupport::readWholeFile("records-saved.txt"), "saved");
        EXPECT_THAT(testsupport::readWholeFile(configPath()), ::testing::HasSubstr("\ndefaultLanguage=3\n"));
        const std::string log = testsupport::readWholeFile("Dodazed.log");
        EXPECT_THAT(log, ::testing::ContainsRegex(std::string("DisplayLoss\\(\\): ") + c.why +
                                                  " The settings, scores and profiles are saved, and the "
                                                  "program ends\\.\n"));
        EXPECT_THAT(log, ::testing::HasSubstr("DisplayLoss(): Ended without the display.\n"));
        EXPECT_FALSE(testsupport::fileExists(getAppDataPath(true) + "crash." + GAME_NAME + ".log"));
    }
}

// The fatal-error sink whose device step finds the display gone: the sink
// ends the program with both messages and its crash log, and nothing is
// saved, as after any fatal error.
TEST_F(DisplayLossTest, InsideTheFatalErrorSinkTheSinkEndsTheProgram) {
    std::remove("records-saved.txt");
    EXPECT_EXIT(
        {
            startAndLose(+[] {});
            ErrorManager::setInputStep(+[] {
                cutTheConnection();
                XSync(engineDisplay(), False);
            });
            JOV_FATAL("Something failed.");
        },
        ::testing::ExitedWithCode(255),
        ::testing::AllOf(::testing::HasSubstr("*** ERROR *** Error: Something failed.\n"),
                         ::testing::ContainsRegex("\\*\\*\\* ERROR \\*\\*\\* Error: The connection to the display "
                                                  "':[0-9]+' was lost\\.")));
    const std::string crash = testsupport::readWholeFile(getAppDataPath(true) + "crash." + GAME_NAME + ".log");
    EXPECT_THAT(crash, ::testing::HasSubstr("Forced exit."));
    EXPECT_FALSE(testsupport::fileExists("records-saved.txt"));
}

}  // namespace
