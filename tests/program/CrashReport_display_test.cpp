// The crash report as a player meets it: a crash asked for on the main menu
// leaves its files; the next start offers the report, and a failed upload
// keeps the files for the start after, whose upload goes through, shows the
// server's reply and removes them. That start then goes on to the world-wide
// tables, which end the program and hand their address to the desktop's
// opener (a script standing in for it). A local scripted server plays the
// web server.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "Config.h"
#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "ScriptedHttpServer.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// The server waits through the program's start for the upload.
constexpr std::chrono::seconds WAIT_FOR_PROGRAM{180};
const char* const CRASH_FILES[] = {"crash.Dodazed.log", "crash.Dodazed.jpg"};

// The user configuration of a run with the scripted server as the web server.
void serveAt(ProgramRun& run, const ScriptedHttpServer& server) {
    writeWholeFile(run.savedFile("Dodazed.cfg"),
                   "[JovGraphics]\nbFullScreen=No\n\n[Jov]\ndefaultLanguage=0\n\n[Web]\nserverHost=" +
                       server.hostAndPort() + "\n");
}

// The saved settings record of a run with the network configured, written as
// the program writes it (a crash saves none).
void saveConfiguredNetwork(const ProgramRun& run) {
    const char* old = std::getenv("U3_APP_DATA_PATH");
    const std::string kept = old != nullptr ? old : "";
    setenv("U3_APP_DATA_PATH", run.appData.c_str(), 1);
    {
        Config config;
        config.bNetworkConfigured = true;
    }
    setenv("U3_APP_DATA_PATH", kept.c_str(), 1);
}

void copyFiles(const ProgramRun& from, ProgramRun& to) {
    for (const char* file : {"crash.Dodazed.log", "crash.Dodazed.jpg", "Dodazed.hst"}) {
        if (fileExists(from.savedFile(file))) writeWholeFile(to.savedFile(file), readWholeFile(from.savedFile(file)));
    }
}

// The lines the screens showed, as the log holds them.
std::string shownLines(const std::string& log) {
    std::string shown;
    for (std::size_t at = log.find("addMessage(): > "); at != std::string::npos;
         at = log.find("addMessage(): > ", at + 1)) {
        shown += log.substr(at + 16, log.find('\n', at) - at - 16) + "\n";
    }
    return shown;
}

bool crashFilesPresent(const ProgramRun& run) {
    return fileExists(run.savedFile(CRASH_FILES[0])) && fileExists(run.savedFile(CRASH_FILES[1]));
}

}  // namespace

TEST(CrashReport, ACrashIsReportedAtTheNextStartAndItsFilesGoOnlyOnceTheUploadWentThrough) {
    // A crash on the main menu.
    ProgramRun crashing;
    ASSERT_TRUE(crashing.start());
    ASSERT_TRUE(crashing.waitForLog("Global initialization complete at t=", START_SECONDS)) << crashing.output();
    EXPECT_FALSE(contains(crashing.log(), "An error report has been found")) << "no crash yet, no report";
    Player player(crashing, crashing.focusWindow());
    ASSERT_TRUE(player.passTheLogo());
    ASSERT_TRUE(player.enterName("Ada"));
    ASSERT_TRUE(player.holdUntil("ctrl+alt+x", [&] { return crashing.ended(); })) << crashing.output();
    ASSERT_EQ(crashing.waitForExit(60.0), 255) << crashing.output();
    EXPECT_TRUE(contains(crashing.output(), "Crash requested.")) << crashing.output();
    ASSERT_TRUE(crashFilesPresent(crashing));
    const std::string crashLog = readWholeFile(crashing.savedFile(CRASH_FILES[0]));

    // The next start offers the report; the server fails the upload.
    ProgramRun failing;
    copyFiles(crashing, failing);
    saveConfiguredNetwork(failing);
    ASSERT_TRUE(fileExists(failing.savedFile("Dodazed.hst")));
    {
        ScriptedHttpServer server("HTTP/1.0 503 Service Unavailable\r\n\r\n", ScriptedHttpServer::Mode::Answer,
                                  WAIT_FOR_PROGRAM);
        serveAt(failing, server);
        const std::string window = startToWindow(failing, START_SECONDS);
        ASSERT_FALSE(window.empty());
        Player report(failing, window);
        ASSERT_TRUE(report.on("ContextErrorReport"));
        report.clickView(220, -190);  // Next
        const std::string request = server.request();
        EXPECT_TRUE(contains(request, "POST /qro/crashreport.php HTTP/1.0\r\n")) << request.substr(0, 400);
        EXPECT_TRUE(contains(request, "filename=\"crash.Dodazed.log\"")) << request.substr(0, 400);
        EXPECT_TRUE(contains(request, crashLog)) << "the crash log's bytes";
        EXPECT_TRUE(failing.waitForLog("addMessage(): > Failed with HTTP status code 503", 60.0));
        report.clickView(-220, -190);  // Cancel
        failing.signal(SIGTERM);
        ASSERT_EQ(failing.waitForExit(60.0), 0) << failing.output();
    }
    const std::string failedLog = failing.log();
    const std::string failedLines = shownLines(failedLog);
    EXPECT_TRUE(contains(failedLines, "An error report has been found on your computer.\n")) << failedLines;
    EXPECT_FALSE(contains(failedLines, "you'll need to run the network wizard first.")) << failedLines;
    EXPECT_TRUE(contains(failedLines, "Failed with HTTP status code 503 (Service Unavailable)\n")) << failedLines;
    EXPECT_TRUE(crashFilesPresent(failing)) << "a failed upload keeps the files";

    // The start after that uploads them, shows the reply and removes them.
    ProgramRun succeeding;
    copyFiles(failing, succeeding);
    const StandInOpener opener(succeeding);
    std::string serverHost;
    {
        ScriptedHttpServer server("HTTP/1.0 200 OK\r\n\r\nReport 41 filed.\r\nThank you!\r\n",
                                  ScriptedHttpServer::Mode::Answer, WAIT_FOR_PROGRAM);
        serveAt(succeeding, server);
        serverHost = server.hostAndPort();
        const std::string window = startToWindow(succeeding, START_SECONDS);
        ASSERT_FALSE(window.empty());
        Player report(succeeding, window);
        ASSERT_TRUE(report.on("ContextErrorReport"));
        report.clickView(220, -190);  // Next
        EXPECT_TRUE(contains(server.request(), crashLog));
        EXPECT_TRUE(succeeding.waitForLog("addMessage(): > Done.", 60.0));
        EXPECT_TRUE(crashFilesPresent(succeeding)) << "the files go with the screen";
        report.clickView(220, -190);  // Finish
        EXPECT_TRUE(succeeding.waitFor([&] { return !fileExists(succeeding.savedFile(CRASH_FILES[0])); }, 60.0));
        EXPECT_FALSE(fileExists(succeeding.savedFile(CRASH_FILES[1])));

        // On to the world-wide tables: High scores, More options..., World-wide scores.
        // The files go as the report closes, and the log names the screen
        // after it only at the end of that frame, a long one on a loaded
        // machine: the logo is passed once the report is seen gone.
        EXPECT_TRUE(succeeding.waitFor([&] { return succeeding.screen() != "ContextErrorReport"; },
                                       ProgramRun::SCREEN_SECONDS));
        ASSERT_TRUE(report.passTheLogo());
        ASSERT_TRUE(report.enterName("Ada"));
        ASSERT_TRUE(report.clickTo(0, -40, "ContextHighScores"));
        ASSERT_TRUE(report.clickTo(172, -190, "ContextHighScoresOptions"));
        report.clickView(0, 80);
        ASSERT_EQ(succeeding.waitForExit(60.0), 0) << succeeding.output();
    }
    const std::string lines = shownLines(succeeding.log());
    EXPECT_TRUE(contains(lines, "Please wait...\nConnected.\nReport 41 filed.\nThank you!\nDone.\n")) << lines;
    EXPECT_EQ(opener.arguments(), "http://" + serverHost + "/qro/highscoretable.php\n");
}
