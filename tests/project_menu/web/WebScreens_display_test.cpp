// The pages that talk to the web server, driven through the screen stack
// against a scripted local server: the crash report (which files go and
// when they are deleted), the connection test and the configuration page
// that ends the wizard, the score upload (the bytes the server receives, a
// retry after a failure, the request ending with the screen) and the
// high-score options that lead to them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ContextDialog.h"
#include "ContextErrorReport.h"
#include "ContextHighScores.h"
#include "ContextHighScoresOptions.h"
#include "ContextNetworkWizard1.h"
#include "ContextNetworkWizard3.h"
#include "ContextOptions.h"
#include "ContextScoreUpload.h"
#include "JovNetwork.h"
#include "KeyCodes.h"
#include "MemoryIniFile.h"
#include "MenuBool.h"
#include "MenuButton.h"
#include "MenuButtonURL.h"
#include "MenuCountry.h"
#include "MenuEngine.h"
#include "MenuLook.h"
#include "MessageViewer.h"
#include "ScoreUploadRecord.h"
#include "ScriptedHttpServer.h"
#include "VirtualClock.h"
#include "WebWorkers.h"

using testsupport::ScriptedHttpServer;
using testsupport::contains;

namespace {

// The blank line ends the headers, so whatever a test appends becomes the body.
const std::string OK_REPLY = "HTTP/1.0 200 OK\r\n\r\n";
const std::string SERVER_ERROR = "HTTP/1.0 500 Internal Server Error\r\n\r\n";

// The search resumes one character after each match, so overlapping matches count as well.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Runs the real pages, network object and request workers against a server on this machine. A test
// normally calls serveAt, pushes a page, clicks at fixed positions and then runs frames until the
// page's messages or buttons show the result. Settings that a page reads when it is built must be
// in place before the push.
class WebScreens : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        network = std::make_unique<JovNetwork>();
        // Any free port: test programs run side by side.
        network->port = 0;
        // The engine gets a bare pointer; the fixture keeps the ownership and must clear the
        // pointer before the object goes.
        jov()->network = network.get();
        // Ten minutes without progress: far beyond every wait below, so a
        // request that ends while the tests wait was ended by its reply or
        // by its screen, never by the stall limit.
        jov()->config->setDouble("Web", "stallTimeout", STALL_SECONDS);
        // In full screen the first Next of the connection test only leaves full screen, so tests
        // start in a window unless they ask otherwise.
        root->config.bFullScreen = false;
        // Parks the pointer away from the button row at y = -190.
        pointAt(0.0f, -230.0f);
    }
    void TearDown() override {
        // The base goes first so that the network object still exists while the menu side is taken
        // down. Only then is the engine's pointer cleared and the object freed.
        MenuEngine::TearDown();
        jov()->network = nullptr;
        network.reset();
    }

    // May be called again between two clicks on one page: the upload looks the host up when it
    // starts, as the retry test shows. The world-wide tables button takes its address earlier, so
    // there it must come before the page.
    void serveAt(const ScriptedHttpServer& server) {
        jov()->config->setString("Web", "serverHost", server.hostAndPort().c_str());
    }
    // Frames until the condition holds; the request's worker runs meanwhile.
    // The bound is far beyond what a loaded machine needs, and half the time
    // a scripted server waits to be released before it answers anyway.
    bool framesUntil(const std::function<bool()>& condition, double seconds = 30.0) {
        // Measured on the steady clock, because one test replaces the engine's time with a virtual
        // one that would not bound a real wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first frame, so one that already holds costs no
        // frame. The short sleep below leaves the processor to the worker and server threads.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Each line ends in a newline, so an expected text with newlines inside it also checks that
    // the lines follow one another directly.
    static std::string linesOf(const MessageViewer* viewer) {
        std::string all;
        for (const JString& line : viewer->getLines()) all += line + "\n";
        return all;
    }
    // Pages add their closing line last, so this serves as the sign that a request has ended. An
    // empty viewer counts as not ended.
    static bool finalLine(const MessageViewer* viewer, int id) {
        return !viewer->getLines().empty() && viewer->getLines().back() == menulook::text(id);
    }
    // The button positions every page shares at 640 x 480.
    void clickForward() { click(220.0f, -190.0f); }
    void clickCancel() { click(-220.0f, -190.0f); }

    static constexpr double STALL_SECONDS = 600.0;
    std::unique_ptr<JovNetwork> network;
};

// The crash report -------------------------------------------------------

class ErrorReport : public WebScreens {
protected:
    // The two files differ in letter and size, so the request shows which one landed in which
    // field. Together they make the 40,000 bytes the page announces.
    void SetUp() override {
        WebScreens::SetUp();
        if (HasFatalFailure()) return;
        testsupport::writeWholeFile(Config::getCRASHLOGfile(), std::string(10000, 'L'));
        testsupport::writeWholeFile(Config::getCRASHSCREENSHOTfile(), std::string(30000, 'J'));
    }
    // A test may already have had the files deleted by the page; unlink then fails, and the result
    // is ignored.
    void TearDown() override {
        for (const JString& path : {Config::getCRASHLOGfile(), Config::getCRASHSCREENSHOTfile()}) unlink(path.c_str());
        WebScreens::TearDown();
    }
    static bool crashFilesKept() {
        return testsupport::fileExists(Config::getCRASHLOGfile()) &&
               testsupport::fileExists(Config::getCRASHSCREENSHOTfile());
    }
    // Not the opposite of crashFilesKept: with one file left both are false. That is why the table
    // test below checks the two together.
    static bool crashFilesGone() {
        return !testsupport::fileExists(Config::getCRASHLOGfile()) &&
               !testsupport::fileExists(Config::getCRASHSCREENSHOTfile());
    }
};

// While no network is configured Next stays disabled and the wizard button is the way on. When the
// wizard has been finished the report page is on top again and the two buttons have swapped
// states, without the page being built anew.
TEST_F(ErrorReport, WithoutAConfiguredNetworkOnlyTheWizardLeadsOnAndItsFinishUnlocksTheUpload) {
    ASSERT_TRUE(ContextErrorReport::isCrashLogPresent());
    root->config.bNetworkConfigured = false;
    ContextErrorReport* report = push(new ContextErrorReport());
    EXPECT_EQ(linesOf(report->pMessages),
              "An error report has been found on your computer.\nPlease help us to improve the game\n"
              "by submitting your report automatically!\n\nBefore your error can be reported,\n"
              "you'll need to run the network wizard first.\n");
    ASSERT_NE(report->pWizardButton, nullptr);
    EXPECT_EQ(report->pWizardButton->position.y, -190.0f);
    EXPECT_TRUE(report->pNextButton->bDisabled);
    EXPECT_FALSE(report->pWizardButton->bDisabled);

    // One frame sees the key go down and the next sees it released, so the press is complete
    // before the page is checked.
    setKey(DIK_ESCAPE, true);
    frame();
    setKey(DIK_ESCAPE, false);
    frame();
    EXPECT_EQ(stack->getTop(), report) << "Escape does nothing here";

    clickForward();
    EXPECT_EQ(report->pRequest, nullptr) << "a disabled Next starts nothing";
    click(0.0f, -190.0f);
    auto* test = topAs<ContextNetworkWizard1>();
    ASSERT_NE(test, nullptr);
    // The wizard's last page sets the flag; coming back re-reads it.
    test->bFinished = true;
    // With the test page marked as finished by hand no connection is needed. Finish on this page
    // then ends both, and the following frame brings the report back.
    push(new ContextNetworkWizard3());
    clickForward();
    frame();
    EXPECT_EQ(stack->getTop(), report);
    EXPECT_TRUE(root->config.bNetworkConfigured);
    EXPECT_FALSE(report->pNextButton->bDisabled);
    EXPECT_TRUE(report->pWizardButton->bDisabled);
}

TEST_F(ErrorReport, TheUploadSendsTheProductAndThePresentFilesAndShowsTheReply) {
    root->config.bNetworkConfigured = true;
    // The reply waits until the screen was seen busy: on a loaded machine the
    // click's frames can take longer than the whole upload.
    ScriptedHttpServer server(OK_REPLY + "Report 17 filed.\r\nThank you!\n",
                              ScriptedHttpServer::Mode::AnswerWhenReleased);
    serveAt(server);
    ContextErrorReport* report = push(new ContextErrorReport());
    EXPECT_EQ(report->pWizardButton, nullptr);
    EXPECT_FALSE(report->pNextButton->bDisabled);

    clickForward();
    // The server has not been released yet, so the disabled button and the waiting text cannot
    // have been replaced by the result.
    EXPECT_TRUE(report->pNextButton->bDisabled);
    const std::string lines = linesOf(report->pMessages);
    EXPECT_TRUE(contains(lines, "Uploading error data (40,000 bytes).\nPlease wait...\n")) << lines;
    server.release();
    ASSERT_TRUE(framesUntil([&] { return finalLine(report->pMessages, Language::DONEDOT); }))
        << linesOf(report->pMessages);
    // The reply mixes a line ending of CR LF with a plain LF; both must split lines and leave no
    // stray character behind.
    EXPECT_TRUE(contains(linesOf(report->pMessages), "Connected.\nReport 17 filed.\nThank you!\nDone.\n"));
    EXPECT_EQ(report->pNextButton->caption, "Finish");
    EXPECT_FALSE(report->pNextButton->bDisabled);

    const std::string request = server.request();
    EXPECT_TRUE(contains(request, "POST /qro/crashreport.php HTTP/1.0\r\n")) << request.substr(0, 300);
    // The four parts are the game's name, its version, the log and the screenshot. A file that
    // does not exist adds no part.
    EXPECT_EQ(occurrences(request, "Content-Disposition: form-data;"), 4) << "no traffic file, no field";
    EXPECT_TRUE(contains(request, "name=\"gameName\"\r\n\r\nDodazed\r\n"));
    EXPECT_TRUE(contains(request, "name=\"gameVersion\"\r\n\r\n2.80\r\n"));
    // The expected text runs from the part's headers to the line break after the data, so a lost,
    // added or altered byte anywhere in the 10000 would be noticed.
    EXPECT_TRUE(contains(request,
                         "name=\"crashLog\"; filename=\"crash.Dodazed.log\"\r\n"
                         "Content-Type: application/octet-stream\r\n\r\n" +
                             std::string(10000, 'L') + "\r\n"));
    EXPECT_TRUE(contains(request,
                         "name=\"crashScreenshot\"; filename=\"crash.Dodazed.jpg\"\r\n"
                         "Content-Type: application/octet-stream\r\n\r\n" +
                             std::string(30000, 'J') + "\r\n"));

    EXPECT_TRUE(crashFilesKept()) << "nothing goes before the screen does";
    // The button now reads Finish. The click asks the page to close, and the frame after it takes
    // the page off the stack, which is when the files are deleted.
    clickForward();
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
    EXPECT_TRUE(crashFilesGone());
}

// Cancelling at once counts as turning the offer down and deletes the files, but only if the
// network was configured. Otherwise the player never had the chance to send them and they stay.
// They also stay after a failed or interrupted upload.
TEST_F(ErrorReport, TheFilesGoOnlyAfterASuccessOrWhenThePlayerTurnsTheOfferDown) {
    enum class Close { CancelAtOnce, CancelAfterFailure, CancelWhileUploading, FinishAfterSuccess };
    const struct {
        const char* name;
        bool configured;
        std::string reply;
        ScriptedHttpServer::Mode mode;
        Close close;
        bool kept;
    } cases[] = {
        {"declined, network configured", true, OK_REPLY, ScriptedHttpServer::Mode::Answer, Close::CancelAtOnce, false},
        {"declined before the network could be set", false, OK_REPLY, ScriptedHttpServer::Mode::Answer,
         Close::CancelAtOnce, true},
        {"upload failed", true, SERVER_ERROR, ScriptedHttpServer::Mode::Answer, Close::CancelAfterFailure, true},
        {"cancelled while uploading", true, OK_REPLY, ScriptedHttpServer::Mode::AnswerWhenReleased,
         Close::CancelWhileUploading, true},
        {"uploaded", true, OK_REPLY, ScriptedHttpServer::Mode::Answer, Close::FinishAfterSuccess, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for each case, since an earlier one may have deleted them.
        testsupport::writeWholeFile(Config::getCRASHLOGfile(), "log");
        testsupport::writeWholeFile(Config::getCRASHSCREENSHOTfile(), "jpg");
        root->config.bNetworkConfigured = c.configured;
        ScriptedHttpServer server(c.reply, c.mode);
        serveAt(server);
        ContextErrorReport* report = push(new ContextErrorReport());
        if (c.close != Close::CancelAtOnce) clickForward();
        if (c.close == Close::CancelAfterFailure) {
            ASSERT_TRUE(framesUntil([&] { return finalLine(report->pMessages, Language::FAILED); }));
            const std::string lines = linesOf(report->pMessages);
            EXPECT_TRUE(contains(lines,
                                 "Failed with HTTP status code 500 (Internal Server Error)\n"
                                 "Please check your internet connection and try again.\nFailed.\n"))
                << lines;
            // A failure leaves the page open with its button enabled and still named Next, so the
            // same page can start another try.
            EXPECT_FALSE(report->pNextButton->bDisabled) << "Next tries again";
            EXPECT_EQ(report->pNextButton->caption, menulook::text(Language::NEXT));
        }
        if (c.close == Close::CancelWhileUploading) server.request();
        if (c.close == Close::FinishAfterSuccess) {
            ASSERT_TRUE(framesUntil([&] { return finalLine(report->pMessages, Language::DONEDOT); }));
            clickForward();
        } else {
            clickCancel();
        }
        frame();
        EXPECT_EQ(stack->getTop(), nullptr);
        // Waiting for the worker before looking at the files means that nothing of the upload can
        // still be running when they are checked.
        EXPECT_TRUE(framesUntil([] { return runningWebRequests() == 0; })) << "the upload ends with the screen";
        EXPECT_EQ(crashFilesKept(), c.kept);
        EXPECT_EQ(crashFilesGone(), !c.kept);
        // Released only after the checks. In the cancelled case the server was still holding its
        // reply when the worker ended, so the cancel ended it and not an answer.
        server.release();
    }
}

// The connection test and the configuration page ------------------------

TEST_F(WebScreens, InAWindowTheFirstNextTestsAndTheReportedAddressIsStored) {
    root->config.bNetworkConfigured = false;
    // Answered once the page was seen busy, as for the error report.
    ScriptedHttpServer server(OK_REPLY + "203.0.113.7:4567\r\n", ScriptedHttpServer::Mode::AnswerWhenReleased);
    serveAt(server);
    ContextNetworkWizard1* test = push(new ContextNetworkWizard1());
    EXPECT_EQ(linesOf(test->pMessages),
              "This wizard will help you set up your network.\n\nYour internet connection will now be tested.\n"
              "If your firewall asks,\nplease allow access to the internet.\n");
    // The offer to run on the desktop makes sense only in full screen, so in a window the switch
    // is both invisible and unusable.
    EXPECT_TRUE(test->pDesktopSwitch->bHidden);
    EXPECT_TRUE(test->pDesktopSwitch->bDisabled);
    EXPECT_EQ(test->pHelpButton->position.y, -190.0f);

    clickForward();
    // Checked before the server is released, while the page must still be busy.
    EXPECT_TRUE(test->pNextButton->bDisabled);
    server.release();
    ASSERT_TRUE(framesUntil([&] { return finalLine(test->pMessages, Language::DONEDOT); })) << linesOf(test->pMessages);
    // The success line is followed directly by Done, so the address from the reply did not appear
    // between them.
    EXPECT_TRUE(contains(linesOf(test->pMessages), "Starting...\nConnection test was successful.\nDone.\n"))
        << "an address is stored, not shown";
    EXPECT_EQ(root->config.netAddress.toString(), "203.0.113.7:4567");
    const std::string request = server.request();
    EXPECT_TRUE(contains(request, "POST /qro/nettest.php HTTP/1.0\r\n"));
    EXPECT_EQ(occurrences(request, "Content-Disposition: form-data;"), 2);
    EXPECT_TRUE(contains(request, "name=\"gameName\"\r\n\r\nDodazed\r\n"));

    clickForward();
    frame();
    ASSERT_NE(topAs<ContextNetworkWizard3>(), nullptr) << "the configuration page follows";
    EXPECT_TRUE(test->bFinished) << "and the test page goes with it";
    clickCancel();
    // One frame after the cancel the stack is empty: the test page was already finished when the
    // configuration page opened, so it does not come back.
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
    EXPECT_FALSE(root->config.bNetworkConfigured) << "only Finish marks the network as configured";
}

TEST_F(WebScreens, AnythingButAStrictAddressIsShownAndAFailedTestStoresNothing) {
    const struct {
        const char* name;
        std::string reply;
        const char* shown;
    } cases[] = {
        {"two text lines", OK_REPLY + "Your address is hidden\r\nby a proxy\r\n",
         "Connection test was successful.\nYour address is hidden\nby a proxy\nDone.\n"},
        {"an octet above 255", OK_REPLY + "300.1.2.3:80", "Connection test was successful.\n300.1.2.3:80\nDone.\n"},
        {"an address with more after it", OK_REPLY + "1.2.3.4:80 ok",
         "Connection test was successful.\n1.2.3.4:80 ok\nDone.\n"},
        {"server error", SERVER_ERROR,
         "Failed with HTTP status code 500 (Internal Server Error)\nPlease check your internet connection and try "
         "again.\nYou can continue, but some network features will be unavailable.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool resolved = false;
        // Starting from a real address shows that the test clears the old one. From an empty
        // address the final check would pass even if nothing had been written.
        root->config.netAddress = NetAddress("192.0.2.1:99", resolved);
        ScriptedHttpServer server(c.reply);
        serveAt(server);
        ContextNetworkWizard1* test = push(new ContextNetworkWizard1());
        clickForward();
        // Success and failure end with different last lines here, so the wait looks at Next
        // instead, which is disabled while the request runs and enabled again in both outcomes.
        ASSERT_TRUE(framesUntil([&] { return !test->pNextButton->bDisabled; })) << linesOf(test->pMessages);
        EXPECT_TRUE(contains(linesOf(test->pMessages), c.shown)) << linesOf(test->pMessages);
        EXPECT_EQ(root->config.netAddress.toString(), "0.0.0.0:0");
        clickCancel();
        frame();
        EXPECT_EQ(stack->getTop(), nullptr);
        EXPECT_FALSE(root->config.bNetworkConfigured);
    }
}

TEST_F(WebScreens, APortHeldElsewhereFailsTheTestWithItsReasonAndSendsNothing) {
    // A datagram socket, since the port that matters is the one the game's own network opens, not
    // that of the web request.
    const int held = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    socklen_t size = sizeof address;
    // The address is zeroed, so port 0 lets the system choose a free port. The next call reads
    // back which one it was.
    ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(held, reinterpret_cast<sockaddr*>(&address), &size), 0);
    // The socket address holds the port in network byte order. With the port already taken, the
    // network cannot open it.
    network->port = ntohs(address.sin_port);

    ContextNetworkWizard1* test = push(new ContextNetworkWizard1());
    clickForward();
    // The failure comes before any web request is made, so there is nothing to wait for and Next
    // is usable at once.
    EXPECT_EQ(test->pRequest, nullptr);
    EXPECT_FALSE(test->pNextButton->bDisabled);
    const std::string lines = linesOf(test->pMessages);
    EXPECT_TRUE(contains(lines, "Starting...\n")) << lines;
    EXPECT_TRUE(contains(lines,
                         "\nPlease check your internet connection and try again.\nYou can continue, but some "
                         "network features will be unavailable.\n"))
        << lines;
    // The advice would directly follow the starting line if no reason were given. The check asks
    // only that something stands between them, as the wording of a socket error varies by system.
    EXPECT_FALSE(contains(lines, "Starting...\nPlease check")) << "the reason comes first: " << lines;
    // A failed test does not block the wizard; the next click leads on to the configuration page.
    clickForward();
    frame();
    EXPECT_NE(topAs<ContextNetworkWizard3>(), nullptr);
    // Held open until here so that the port stays taken through both clicks.
    close(held);
}

TEST_F(WebScreens, InFullScreenTheFirstNextOnlyLeavesItAndFullScreenComesBackWithThePage) {
    // Applying the settings paces the frames from the time keeper.
    testsupport::ScopedVirtualTime time(0);
    root->config.bNetworkConfigured = false;
    // Set before the page is pushed, so that the page finds full screen on when it opens.
    root->config.bFullScreen = true;
    ScriptedHttpServer server(OK_REPLY);
    serveAt(server);
    ContextNetworkWizard1* test = push(new ContextNetworkWizard1());
    EXPECT_TRUE(test->bRunOnDesktop);
    EXPECT_FALSE(test->pDesktopSwitch->bHidden);

    // The first click changes both the setting and the graphics device and starts no request. The
    // second click, now in a window, starts the test.
    clickForward();
    EXPECT_FALSE(root->config.bFullScreen);
    EXPECT_FALSE(graphics()->bFullScreen);
    EXPECT_EQ(test->pRequest, nullptr) << "the test waits for the next click";
    EXPECT_TRUE(test->pDesktopSwitch->bHidden);
    clickForward();
    ASSERT_NE(test->pRequest, nullptr);
    // The test is allowed to end first, so that Escape leaves an idle page.
    ASSERT_TRUE(framesUntil([&] { return !test->pNextButton->bDisabled; }));

    setKey(DIK_ESCAPE, true);
    frame();
    setKey(DIK_ESCAPE, false);
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
    // Leaving the page turns both the setting and the device back to full screen, undoing what the
    // first click did.
    EXPECT_TRUE(root->config.bFullScreen);
    EXPECT_TRUE(graphics()->bFullScreen);
}

TEST_F(WebScreens, OnlyFinishOnTheConfigurationPageMarksTheNetworkAsConfigured) {
    root->config.bNetworkConfigured = false;
    ContextNetworkWizard3* page = push(new ContextNetworkWizard3());
    EXPECT_EQ(page->pCountry->position.x, 112.0f);
    clickCancel();
    frame();
    EXPECT_FALSE(root->config.bNetworkConfigured);

    push(new ContextNetworkWizard3());
    clickForward();
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
    EXPECT_TRUE(root->config.bNetworkConfigured);

    // The flag is already set from the Finish above. Cancel must leave it alone and not write
    // false.
    push(new ContextNetworkWizard3());
    clickCancel();
    EXPECT_TRUE(root->config.bNetworkConfigured) << "a later cancel leaves it set";
}

// The score upload -------------------------------------------------------

TEST_F(WebScreens, TheScoreUploadSendsTheClearedRecordOnceAndFinishesAfterTheReply) {
    root->config.insertHighScore("Ada", 250000, 30, 1, true);
    // Answered only after the second click: on a loaded machine the first
    // click's frames can outlast the whole request, and the second would then
    // press Finish.
    ScriptedHttpServer server(OK_REPLY + "Place 12 world-wide\nPlace 3 in your country\n",
                              ScriptedHttpServer::Mode::AnswerWhenReleased);
    serveAt(server);
    ContextScoreUpload* upload = push(new ContextScoreUpload());
    EXPECT_EQ(linesOf(upload->pMessages),
              "Your data will now be uploaded\nto the Orvane Studios website.\n"
              "Please connect to the internet before proceeding.\n");
    // Taken before the click from the same table, so the bytes the server gets can be compared
    // whole. Whether the function clears names correctly is tested separately.
    const Config::Record expected = scoreUploadRecord(root->config);

    clickForward();
    EXPECT_TRUE(upload->pNextButton->bDisabled);
    // The button is disabled by now, so this click must neither start a second request nor close
    // the page.
    clickForward();
    server.release();
    ASSERT_TRUE(framesUntil([&] { return finalLine(upload->pMessages, Language::DONEDOT); }));
    EXPECT_TRUE(contains(linesOf(upload->pMessages),
                         "Starting...\nConnected.\nPlace 12 world-wide\nPlace 3 in your country\nDone.\n"))
        << linesOf(upload->pMessages);
    EXPECT_EQ(upload->pNextButton->caption, "Finish");

    const std::string request = server.request();
    EXPECT_TRUE(contains(request, "POST /qro/highscoreupload.php HTTP/1.0\r\n"));
    // The expected end of the request: opening boundary, headers, the raw record and the closing
    // boundary with its two extra dashes. The record is added with an explicit size because it
    // contains zero bytes, at which a C string would stop.
    const std::string part =
        "\r\n-----------------------------7d33992b80330\r\nContent-Disposition: form-data; "
        "name=\"HSTfile\"; filename=\"Dodazed.hst\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
        std::string(reinterpret_cast<const char*>(expected.data()), expected.size()) +
        "\r\n-----------------------------7d33992b80330--\r\n";
    // Without this check a shorter request would make the subtraction below wrap round, and substr
    // would throw instead of failing the test.
    ASSERT_GE(request.size(), part.size());
    // Compares the tail of the request, so nothing can follow the record's field.
    EXPECT_EQ(request.substr(request.size() - part.size()), part) << "one field: the 864 bytes, nothing else";

    clickForward();
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
}

// An empty body after status 200 is a success with no text to show. A 404 is a failure whose body
// is not shown, and a reply that is not HTTP gets a message of its own. Only success turns the
// button into Finish.
TEST_F(WebScreens, AScoreUploadWithAnEmptyReplyOrAFailureShowsSo) {
    const struct {
        const char* name;
        std::string reply;
        const char* shown;
        int caption;
    } cases[] = {
        {"empty reply", OK_REPLY, "Starting...\nConnected.\nDone.\n", Language::FINISH},
        {"not found", "HTTP/1.0 404 Not Found\r\n\r\nNo such page",
         "Starting...\nFailed with HTTP status code 404 (Not Found)\nPlease check your internet connection and try "
         "again.\nFailed.\n",
         Language::NEXT},
        {"no web server", "SSH-2.0-OpenSSH 9.2\r\n\r\n",
         "Starting...\nInvalid reply from the web server (not HTTP)\nPlease check your internet connection and try "
         "again.\nFailed.\n",
         Language::NEXT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer server(c.reply);
        serveAt(server);
        ContextScoreUpload* upload = push(new ContextScoreUpload());
        clickForward();
        // Waits for either closing line, so that a wrong outcome fails at the text comparison
        // below, with the messages printed, and not by running out of time.
        ASSERT_TRUE(framesUntil([&] {
            return finalLine(upload->pMessages, Language::DONEDOT) || finalLine(upload->pMessages, Language::FAILED);
        }));
        EXPECT_TRUE(contains(linesOf(upload->pMessages), c.shown)) << linesOf(upload->pMessages);
        EXPECT_FALSE(upload->pNextButton->bDisabled);
        EXPECT_EQ(upload->pNextButton->caption, menulook::text(c.caption));
        clickCancel();
        frame();
        EXPECT_EQ(stack->getTop(), nullptr);
    }
}

TEST_F(WebScreens, AFailedScoreUploadIsTriedAgainFromTheSameScreen) {
    // Nothing accepts a connection at this address, so the first try fails without any server.
    auto refusing = std::make_unique<testsupport::RefusingPort>();
    jov()->config->setString("Web", "serverHost", refusing->hostAndPort().c_str());
    ContextScoreUpload* upload = push(new ContextScoreUpload());
    clickForward();
    ASSERT_TRUE(framesUntil([&] { return finalLine(upload->pMessages, Language::FAILED); }));
    ASSERT_FALSE(upload->pNextButton->bDisabled);

    ScriptedHttpServer server(OK_REPLY + "Stored\n", ScriptedHttpServer::Mode::AnswerWhenReleased);
    serveAt(server);
    clickForward();
    EXPECT_TRUE(upload->pNextButton->bDisabled) << "one try at a time";
    server.release();
    ASSERT_TRUE(framesUntil([&] { return finalLine(upload->pMessages, Language::DONEDOT); }));
    // The lines of the first try stay on the page and the second try adds its own below them. The
    // sent host is the new one, so the setting was read again.
    EXPECT_TRUE(contains(linesOf(upload->pMessages), "Failed.\nStarting...\nConnected.\nStored\nDone.\n"))
        << linesOf(upload->pMessages);
    EXPECT_TRUE(contains(server.request(), "name=\"HSTfile\""));
    EXPECT_EQ(upload->pNextButton->caption, "Finish");
    clickForward();
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
}

// The server never answers, so the request would stay open until the stall limit of 600 seconds.
// The 30 seconds framesUntil allows are far short of that.
TEST_F(WebScreens, LeavingAScoreUploadEndsItsRequestAtOnce) {
    ScriptedHttpServer server("", ScriptedHttpServer::Mode::Silent);
    serveAt(server);
    push(new ContextScoreUpload());
    clickForward();
    server.request();
    // Makes sure a worker is really running before the page is left; otherwise the final wait for
    // none would prove nothing.
    ASSERT_EQ(runningWebRequests(), 1u);
    setKey(DIK_ESCAPE, true);
    frame();
    setKey(DIK_ESCAPE, false);
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
    // Long before the stall limit: only the cancel ends the worker this soon.
    EXPECT_TRUE(framesUntil([] { return runningWebRequests() == 0; }));
}

// The high-score options -------------------------------------------------

TEST_F(WebScreens, TheTablesMoreOptionsLeadToTheWorldWideTablesTheUploadAndTheReset) {
    ScriptedHttpServer server(OK_REPLY);
    serveAt(server);
    ContextHighScores* table = push(new ContextHighScores());
    ASSERT_NE(table->pOptionsButton, nullptr);
    EXPECT_EQ(table->pOptionsButton->position.x, 172.0f);
    click(172.0f, -190.0f);
    ContextHighScoresOptions* options = topAs<ContextHighScoresOptions>();
    ASSERT_NE(options, nullptr);
    // The address is built from the configured host, which is why serveAt comes before the pages
    // are pushed.
    EXPECT_EQ(options->pWorldWideButton->address, "http://" + server.hostAndPort() + "/qro/highscoretable.php");

    // Upload: the wizard while the network is not configured, then the upload.
    root->config.bNetworkConfigured = false;
    // The same button leads to two places, depending on the flag set just before the click.
    click(0.0f, 40.0f);
    EXPECT_NE(topAs<ContextNetworkWizard1>(), nullptr);
    // Finishing the page by hand and running one frame removes it, so the options page is on top
    // for the next click.
    stack->getTop()->bFinished = true;
    frame();
    root->config.bNetworkConfigured = true;
    click(0.0f, 40.0f);
    EXPECT_NE(topAs<ContextScoreUpload>(), nullptr);
    stack->getTop()->bFinished = true;
    frame();
    EXPECT_EQ(stack->getTop(), options);

    // Reset: "No" keeps the table and the highlight, "Yes" clears both.
    root->config.insertHighScore("Ada", 250000, 30, 1, true);
    root->profiles.highlightPlace = 0;
    // "No" has to come first: after "Yes" there would be no entry or highlight left to keep.
    for (const bool yes : {false, true}) {
        click(0.0f, -40.0f);
        auto* dialog = topAs<ContextDialog>();
        ASSERT_NE(dialog, nullptr);
        // The first button of the dialog is "Yes", the second "No". Its position is read from the
        // dialog, so the click does not depend on the layout.
        MenuButton* answer = yes ? dialog->pButton1 : dialog->pButton2;
        click(answer->position.x, answer->position.y);
        frame();
        EXPECT_EQ(stack->getTop(), options);
        // After the reset 100000 is the best score of the default table; before it Ada's 250000
        // leads. The highlight goes to -1, meaning no place.
        EXPECT_EQ(root->config.highScores[0].score, yes ? 100000 : 250000);
        EXPECT_EQ(root->profiles.highlightPlace, yes ? -1 : 0);
    }

    // The world-wide tables end the program with their address to open.
    click(0.0f, 80.0f);
    // The page does not open the address itself. It marks the whole stack as done and leaves the
    // address in the root.
    EXPECT_TRUE(stack->bDone);
    EXPECT_EQ(root->urlToOpen, options->pWorldWideButton->address);
}

// The click goes to the same position the assertion checks, so a moved button fails there first
// and not as a missing page.
TEST_F(WebScreens, TheOptionsHubOpensTheWizardFromItsNetworkWizardButton) {
    ContextOptions* hub = push(new ContextOptions());
    ASSERT_NE(hub->pNetworkWizardButton, nullptr);
    EXPECT_EQ(hub->pNetworkWizardButton->position.y, -80.0f);
    click(0.0f, -80.0f);
    EXPECT_NE(topAs<ContextNetworkWizard1>(), nullptr);
}

}  // namespace
