#include "ErrorManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Jov.h"
#include "Logger.h"
#include "TestEngine.h"

namespace {

using testsupport::fileExists;
using testsupport::readWholeFile;

// The failing call sites, each on one line so the line number is known.
// clang-format off
void failAssertion() { JOV_ASSERT(1 + 1 == 3); } const int kAssertionLine = __LINE__;
void failCheck() { JOV_CHECK(sizeof(int) == 1, format("reason %d", 5)); } const int kCheckLine = __LINE__;
void failPlain() { JOV_FATAL(format("Could not find resource '%s'.", "bmp_x")); } const int kPlainLine = __LINE__;
// clang-format on

std::string portableFolder() {
    return std::string(std::getenv("U3_APP_DATA_PATH")) + "/2.80/";  // fresh for every test
}
std::string crashLog() { return readWholeFile(portableFolder() + "crash.Dodazed.log"); }
std::string crashScreenshot() { return portableFolder() + "crash.Dodazed.jpg"; }

// The text after the prefix of every physical line of the crash log.
std::vector<std::string> crashLines() {
    std::vector<std::string> result;
    const std::string text = crashLog();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        result.push_back(text.substr(start, end - start));
    }
    return result;
}

// In a death test's child: standard output into a file the parent reads.
void captureStdout() { ASSERT_NE(std::freopen("stdout.txt", "w", stdout), nullptr); }

void touch(const char* name) { testsupport::writeWholeFile(name, "x"); }

class ErrorManagerDeathTest : public TestEngine {
protected:
    ~ErrorManagerDeathTest() override {
        ErrorManager::setInputStep(nullptr);
        ErrorManager::setGraphicsStep(nullptr);
    }
};

TEST_F(ErrorManagerDeathTest, AssertionEndsTheProgramWithStatus255AndTheCheckForm) {
    EXPECT_EXIT(
        {
            captureStdout();
            failAssertion();
        },
        testing::ExitedWithCode(255), "");
    const std::string expected =
        format("Error: Assertion failed.\n Statement: 1 + 1 == 3\n Function: failAssertion()\n File: %s\n Line: %d",
               __FILE__, kAssertionLine);
    EXPECT_EQ(readWholeFile("stdout.txt"), "*** ERROR *** " + expected + "\n");

    // One record of five physical lines, then "Forced exit.", both under "error".
    const std::vector<std::string> log = crashLines();
    ASSERT_GE(log.size(), 6u);
    const std::size_t n = log.size();
    EXPECT_TRUE(std::regex_match(log[n - 6], std::regex("(\t|\\+[0-9]+\t)error\\(\\): Error: Assertion failed\\.")))
        << log[n - 6];
    EXPECT_EQ(log[n - 5], " Statement: 1 + 1 == 3");
    EXPECT_EQ(log[n - 4], " Function: failAssertion()");
    EXPECT_EQ(log[n - 3], std::string(" File: ") + __FILE__);
    // The source file relative to the source root: the crash log that players
    // send names no folder of the build machine.
    EXPECT_EQ(log[n - 3], " File: tests/project_jov/core/ErrorManager_test.cpp");
    EXPECT_EQ(log[n - 2], " Line: " + std::to_string(kAssertionLine));
    EXPECT_TRUE(std::regex_match(log[n - 1], std::regex("(\t|\\+[0-9]+\t)error\\(\\): Forced exit\\."))) << log[n - 1];
    EXPECT_TRUE(std::regex_match(log[0], std::regex("\tApplication: Dodazed version 2\\.80")));
    // No graphics device: no screenshot.
    EXPECT_FALSE(fileExists(crashScreenshot()));
}

TEST_F(ErrorManagerDeathTest, CheckAndPlainForms) {
    struct Case {
        void (*fail)();
        std::string message;
    } cases[] = {
        {failCheck,
         format("Error: reason 5\n Statement: sizeof(int) == 1\n Function: failCheck()\n File: %s\n Line: %d", __FILE__,
                kCheckLine)},
        {failPlain, format("Error: Could not find resource 'bmp_x'.\n Function: failPlain()\n File: %s\n Line: %d",
                           __FILE__, kPlainLine)},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                captureStdout();
                c.fail();
            },
            testing::ExitedWithCode(255), "");
        EXPECT_EQ(readWholeFile("stdout.txt"), "*** ERROR *** " + c.message + "\n");
        EXPECT_NE(crashLog().find("error(): " + c.message + "\n"), std::string::npos) << c.message;
    }
}

// The device steps log what they see, so the crash log shows the order:
// shutdown flag, input, graphics, message, "Forced exit.", then the copy.
TEST_F(ErrorManagerDeathTest, StepsRunInOrderAndRegisteredExitHandlersRun) {
    EXPECT_EXIT(
        {
            captureStdout();
            std::atexit([] { touch("exit-handler-ran"); });
            ErrorManager::setInputStep(
                [] { JOV_LOG("inputStep", "shutting down %d", static_cast<int>(theJov->bShuttingDown)); });
            ErrorManager::setGraphicsStep([](const JString& path) {
                testsupport::writeWholeFile(path, "jpeg");
                JOV_LOG("graphicsStep", "%s", path.c_str());
            });
            ErrorManager::error("custom %s %d", "text", 3);
        },
        testing::ExitedWithCode(255), "");
    EXPECT_EQ(readWholeFile("stdout.txt"), "*** ERROR *** custom text 3\n");
    EXPECT_TRUE(fileExists("exit-handler-ran"));
    EXPECT_EQ(readWholeFile(crashScreenshot()), "jpeg");

    const std::string log = crashLog();
    const std::vector<std::string> order = {"inputStep(): shutting down 1\n",
                                            "graphicsStep(): " + crashScreenshot() + "\n", "error(): custom text 3\n",
                                            "error(): Forced exit.\n"};
    std::size_t position = 0;
    for (const std::string& line : order) {
        const std::size_t found = log.find(line, position);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << log;
        position = found + line.size();
    }
    EXPECT_EQ(position, log.size());  // nothing after "Forced exit."
}

// A fatal error inside a device step (a screenshot whose writer fails every
// time) comes back into the sink: it does not run the steps again, reports
// both messages, the first one first, and ends with the fatal status.
TEST_F(ErrorManagerDeathTest, ErrorInsideAStepReportsBothMessagesAndEnds) {
    EXPECT_EXIT(
        {
            captureStdout();
            ErrorManager::setGraphicsStep([](const JString&) {
                JOV_LOG("graphicsStep", "entered");
                ErrorManager::error("second");
            });
            ErrorManager::error("first");
        },
        testing::ExitedWithCode(255), "");
    EXPECT_EQ(readWholeFile("stdout.txt"), "*** ERROR *** first\n*** ERROR *** second\n");
    const std::string log = crashLog();
    const std::size_t step = log.find("graphicsStep(): entered\n");
    ASSERT_NE(step, std::string::npos) << log;
    EXPECT_EQ(log.find("graphicsStep(): entered\n", step + 1), std::string::npos) << "the steps ran once";
    EXPECT_NE(log.find("error(): first\n", step), std::string::npos) << log;
    EXPECT_NE(log.find("error(): second\n", log.find("error(): first\n")), std::string::npos) << log;
    EXPECT_NE(log.find("error(): Forced exit.\n"), std::string::npos) << log;
}

// An error raised by an exit handler that the sink's own exit runs ends at once.
TEST_F(ErrorManagerDeathTest, ErrorWhileExitingEndsAtOnce) {
    EXPECT_EXIT(
        {
            captureStdout();
            std::atexit([] { ErrorManager::error("in an exit handler"); });
            ErrorManager::error("first");
        },
        testing::ExitedWithCode(255), "");
    EXPECT_EQ(readWholeFile("stdout.txt"), "*** ERROR *** first\n*** ERROR *** in an exit handler\n");
}

// Off the main thread (the audio callback) the sink leaves the video and
// input layers alone, still writes the log, the crash log and standard
// output, and ends the process without running exit handlers.
TEST_F(ErrorManagerDeathTest, ErrorOffTheMainThreadSkipsDevicesAndExitsAtOnce) {
    EXPECT_EXIT(
        {
            captureStdout();
            std::atexit([] { touch("exit-handler-ran"); });
            ErrorManager::setInputStep([] { touch("input-step-ran"); });
            ErrorManager::setGraphicsStep([](const JString&) { touch("graphics-step-ran"); });
            std::thread audio([] {
                EXPECT_FALSE(ErrorManager::isMainThread());
                JOV_ASSERT(false);
            });
            audio.join();
        },
        testing::ExitedWithCode(255), "");
    EXPECT_FALSE(fileExists("input-step-ran"));
    EXPECT_FALSE(fileExists("graphics-step-ran"));
    EXPECT_FALSE(fileExists("exit-handler-ran"));
    EXPECT_EQ(readWholeFile("stdout.txt").rfind("*** ERROR *** Error: Assertion failed.\n Statement: false\n", 0), 0u);
    EXPECT_NE(crashLog().find("error(): Forced exit.\n"), std::string::npos);
    EXPECT_TRUE(ErrorManager::isMainThread());
}

TEST(ErrorManagerWithoutEngineDeathTest, WorksBeforeTheEngineExists) {
    testsupport::ScopedRunFolders folders;
    ASSERT_EQ(theJov, nullptr);
    EXPECT_EXIT(
        {
            captureStdout();
            ErrorManager::error("SDL says no");
        },
        testing::ExitedWithCode(255), "");
    EXPECT_EQ(readWholeFile("stdout.txt"), "*** ERROR *** SDL says no\n");
    EXPECT_FALSE(fileExists(portableFolder() + "crash.Dodazed.log"));
}

TEST(ErrorManager, GLErrorNames) {
    struct Case {
        unsigned code;
        const char* name;
    } cases[] = {
        {0, "GL_NO_ERROR"},
        {0x0500, "GL_INVALID_ENUM"},
        {0x0501, "GL_INVALID_VALUE"},
        {0x0502, "GL_INVALID_OPERATION"},
        {0x0503, "GL_STACK_OVERFLOW"},
        {0x0504, "GL_STACK_UNDERFLOW"},
        {0x0505, "GL_OUT_OF_MEMORY"},
        {0x0506, "Unknown error."},
        {1, "Unknown error."},
        {0xFFFFFFFFu, "Unknown error."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorManager::getGLErrorString(c.code), c.name) << c.code;
    }
}

}  // namespace
