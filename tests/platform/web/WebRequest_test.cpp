/*
 * Runs WebRequest against scripted local servers and checks the exact bytes it sends and the
 * state, reply lines and error text it ends with. A typical test gives a server its canned reply,
 * sends the request, polls through waitForResult() until the state is no longer busy, then reads
 * the results. An ended state is handed out once and the next getState() says idle, so a test has
 * to use the value the poll returned. After each test body the fixture shuts the workers down,
 * which makes a leftover worker a failure of the test that started it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ScriptedHttpServer.h"
#include "TestSupport.h"
#include "WebRequest.h"
#include "WebWorkers.h"

using testsupport::ScopedEnv;
using testsupport::ScriptedHttpServer;

namespace {

// The boundary named in the request's Content-Type header with two more dashes in front, as
// multipart bodies require; the last one in a body also has two dashes behind it.
const std::string DELIMITER = "-----------------------------7d33992b80330";
const std::string INVALID_REPLY = "Invalid reply from the web server (not HTTP)";

// How long a test waits for a worker: far beyond what a loaded machine needs
// to schedule one, and half the stall limit of the requests that only a
// cancel may end.
constexpr std::chrono::seconds WORKER_WAIT{30};
constexpr std::int32_t PATIENT_STALL_MS = 60000;

// TearDown() runs after the test body's local requests and servers are destroyed, but before the
// fixture's own member is.
class WebRequestTest : public ::testing::Test {
protected:
    // As at the program's shutdown: no worker may outlive the test.
    void TearDown() override { EXPECT_EQ(shutdownWebRequests(WORKER_WAIT), 0u); }

    testsupport::DirectConnections direct;
};

// Polls as a screen does, once a "frame", until the request has ended.
int waitForResult(WebRequest& request) {
    const auto end = std::chrono::steady_clock::now() + WORKER_WAIT;
    for (;;) {
        const int state = request.getState();
        // The state is read once per round and that copy returned: a second getState() here would
        // turn a finished request into an idle one. At the deadline the copy is still STATE_BUSY,
        // which fails the caller's comparison.
        if (state != WebRequest::STATE_BUSY || std::chrono::steady_clock::now() > end) return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool waitForNoRunningWorker() {
    const auto end = std::chrono::steady_clock::now() + WORKER_WAIT;
    while (runningWebRequests() > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asks afresh instead of reporting how the loop ended, so a worker that finishes right at the
    // deadline still counts as gone.
    return runningWebRequests() == 0;
}

TEST_F(WebRequestTest, WithoutFieldsItIsAGetAndItsReplyIsSplitIntoLines) {
    ScriptedHttpServer server("HTTP/1.0 200 OK\r\n\r\na\r\nb\n\nc\n");
    WebRequest request(server.hostAndPort(), "/qro/nettest.php");
    EXPECT_EQ(request.getState(), WebRequest::STATE_IDLE);
    request.send();
    ASSERT_EQ(waitForResult(request), WebRequest::STATE_DONE);
    EXPECT_EQ(request.getState(), WebRequest::STATE_IDLE);
    EXPECT_EQ(server.request(),
              "GET /qro/nettest.php HTTP/1.0\r\nHost: 127.0.0.1\r\nUser-Agent: rozi/1.2\r\n"
              "Pragma: no-cache\r\nAccept: */*\r\n\r\n");
    EXPECT_EQ(request.getReplyText(), "a\r\nb\n\nc\n");
    // Both kinds of line end split the text and neither stays in a line. The blank line is kept as
    // an empty entry, while the final line end adds no fifth one.
    EXPECT_EQ(request.getLines(), (std::vector<JString>{"a", "b", "", "c"}));
    EXPECT_TRUE(request.getErrorText().empty());
}

TEST_F(WebRequestTest, FieldsMakeAMultipartPostOfOnlyTheFilesBaseName) {
    ScriptedHttpServer server("HTTP/1.0 200 OK\r\n\r\nstored");
    WebRequest request(server.hostAndPort(), "/qro/crashreport.php");
    request.addField("a", "", "1", 1);
    request.addField("b", "", "2", 1);
    // The length is passed separately, so the zero byte inside the three bytes is content and does
    // not end the field.
    request.addField("crashLog", "/home/someone/secret folder/crash.Dodazed.log", "L\0g", 3);
    request.send();
    // Nothing is added once the request is under way.
    request.addField("late", "", "x", 1);
    ASSERT_EQ(waitForResult(request), WebRequest::STATE_DONE);

    // A field without a file name gets only its name; one with a file name also gets the part
    // after the last slash and a content type. The line end before the first delimiter belongs to
    // the body and is counted in Content-Length.
    const std::string body = "\r\n" + DELIMITER + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1" + "\r\n" +
                             DELIMITER + "\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2" + "\r\n" +
                             DELIMITER +
                             "\r\nContent-Disposition: form-data; name=\"crashLog\"; filename=\"crash.Dodazed.log\""
                             "\r\nContent-Type: application/octet-stream\r\n\r\n" +
                             std::string("L\0g", 3) + "\r\n" + DELIMITER + "--\r\n";
    EXPECT_EQ(
        server.request(),
        "POST /qro/crashreport.php HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nContent-Type: multipart/form-data; boundary=---------------------------7d33992b80330\r\n"
            "User-Agent: rozi/1.2\r\nPragma: no-cache\r\nAccept: */*\r\n\r\n" +
            body);
    EXPECT_EQ(request.getLines(), (std::vector<JString>{"stored"}));
}

TEST_F(WebRequestTest, QuotesAndLineEndsCannotBreakOutOfAPartHeader) {
    WebRequest request("h", "/p");
    // Each quote, carriage return and line feed becomes one underscore, so the name's quote gives
    // one and its line end two. The backslash counts as a folder separator, which drops "dir". The
    // request is never sent, so the body has no closing delimiter yet.
    request.addField("n\"a\r\nme", "dir\\evil\"\r\nX: y", "", 0);
    EXPECT_EQ(request.getBody(), "\r\n" + DELIMITER +
                                     "\r\nContent-Disposition: form-data; name=\"n_a__me\"; filename=\"evil___X: y\""
                                     "\r\nContent-Type: application/octet-stream\r\n\r\n");
}

TEST_F(WebRequestTest, OutcomesAndTheirTexts) {
    HttpLimits limits;
    limits.maxReplyBytes = 4096;
    // Errors found in the reply itself, such as 5000 bytes against the cap of 4096 or 5 of 100
    // announced bytes, carry the number 0; the time-out carries the system's errno and its text.
    struct Row {
        const char* name;
        std::string reply;
        ScriptedHttpServer::Mode mode;
        int state;
        std::string errorText;
    } rows[] = {
        {"2xx with an empty body", "HTTP/1.0 204 No Content\r\n\r\n", ScriptedHttpServer::Mode::Answer,
         WebRequest::STATE_DONE, ""},
        {"302", "HTTP/1.0 302 Found\r\nLocation: /x\r\n\r\n", ScriptedHttpServer::Mode::Answer,
         WebRequest::STATE_FAILED, "Failed with HTTP status code 302 (Found)"},
        {"404", "HTTP/1.0 404 Not Found\r\n\r\nnope", ScriptedHttpServer::Mode::Answer, WebRequest::STATE_FAILED,
         "Failed with HTTP status code 404 (Not Found)"},
        {"no header", "200 OK but no header", ScriptedHttpServer::Mode::Answer, WebRequest::STATE_FAILED,
         INVALID_REPLY},
        {"space-less status line", "HTTP/1.0\r\n\r\nbody", ScriptedHttpServer::Mode::Answer, WebRequest::STATE_FAILED,
         INVALID_REPLY},
        {"not HTTP", "hello world 200\n\nbody", ScriptedHttpServer::Mode::Answer, WebRequest::STATE_FAILED,
         INVALID_REPLY},
        {"cut inside the header", "HTTP/1.0 200 OK\r\nServer: x\r\n", ScriptedHttpServer::Mode::Answer,
         WebRequest::STATE_FAILED, INVALID_REPLY},
        {"over the cap", "HTTP/1.0 200 OK\r\n\r\n" + std::string(5000, 'x'), ScriptedHttpServer::Mode::Answer,
         WebRequest::STATE_FAILED, "Request failed (error 0:Reply longer than 4096 bytes)"},
        {"closed inside the body", "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort",
         ScriptedHttpServer::Mode::Answer, WebRequest::STATE_FAILED,
         "Request failed (error 0:Reply ended after 5 of 100 body bytes)"},
        {"no reply", "", ScriptedHttpServer::Mode::Silent, WebRequest::STATE_FAILED,
         "Request failed (error " + std::to_string(ETIMEDOUT) + ":" + std::strerror(ETIMEDOUT) + ")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedHttpServer server(row.reply, row.mode);
        // Only the silent server meets the short stall limit: one that
        // answers is given the time a loaded machine may take to schedule it.
        limits.stallTimeoutMs = row.mode == ScriptedHttpServer::Mode::Silent ? 200 : PATIENT_STALL_MS;
        WebRequest request(server.hostAndPort(), "/p", limits);
        request.addField("gameName", "", "Dodazed", 7);
        request.send();
        EXPECT_EQ(waitForResult(request), row.state);
        EXPECT_EQ(request.getErrorText(), row.errorText);
        // Holds for the 404 row too, whose body "nope" must not show up as reply lines.
        EXPECT_TRUE(request.getLines().empty());
        EXPECT_EQ(request.getState(), WebRequest::STATE_IDLE);
    }
}

TEST_F(WebRequestTest, RefusedConnection) {
    const testsupport::RefusingPort refusing;
    WebRequest request(refusing.hostAndPort(), "/p");
    request.send();
    EXPECT_EQ(waitForResult(request), WebRequest::STATE_FAILED);
    EXPECT_EQ(request.getErrorText(),
              "Request failed (error " + std::to_string(ECONNREFUSED) + ":" + std::strerror(ECONNREFUSED) + ")");
}

TEST_F(WebRequestTest, ThroughAProxy) {
    ScriptedHttpServer proxyServer("HTTP/1.0 200 OK\r\n\r\n1.2.3.4:5\n");
    // Stays set until the test ends, so it covers the whole request. The .example domain is
    // reserved and has no real server, so the reply can come only from the proxy.
    ScopedEnv useProxy("http_proxy", ("http://" + proxyServer.hostAndPort()).c_str());
    WebRequest request("scores.example", "/qro/nettest.php");
    request.send();
    ASSERT_EQ(waitForResult(request), WebRequest::STATE_DONE);
    // rfind() with position 0 matches only at the very start, so this checks the prefix and leaves
    // the remaining headers open.
    EXPECT_EQ(proxyServer.request().rfind(
                  "GET http://scores.example/qro/nettest.php HTTP/1.0\r\nHost: scores.example\r\n", 0),
              0u);
    EXPECT_EQ(request.getLines(), (std::vector<JString>{"1.2.3.4:5"}));
}

// The screen is gone while its worker still waits for the reply: the
// request is cancelled at once, long before any time-out, and the worker
// ends without touching what the screen deleted.
TEST_F(WebRequestTest, DeletingABusyRequestCancelsIt) {
    ScriptedHttpServer server("", ScriptedHttpServer::Mode::Silent);
    HttpLimits patient;
    patient.stallTimeoutMs = PATIENT_STALL_MS;
    auto request = std::make_unique<WebRequest>(server.hostAndPort(), "/qro/highscoreupload.php", patient);
    const std::string record(864, '\x5a');
    request->addField("HSTfile", "Dodazed.hst", record.data(), static_cast<std::int32_t>(record.size()));
    request->send();
    // Taking the request from the server first makes sure the worker has sent everything and is
    // waiting for a reply when the request is deleted.
    EXPECT_NE(server.request().find(record), std::string::npos);
    EXPECT_EQ(request->getState(), WebRequest::STATE_BUSY);
    request.reset();
    // The wait is 30 seconds and the stall limit 60, so a worker that ended only by stalling would
    // be too late to pass.
    EXPECT_TRUE(waitForNoRunningWorker());
}

TEST_F(WebRequestTest, ShutdownCancelsAndJoinsABusyWorker) {
    ScriptedHttpServer server("", ScriptedHttpServer::Mode::Silent);
    HttpLimits patient;
    patient.stallTimeoutMs = PATIENT_STALL_MS;
    WebRequest request(server.hostAndPort(), "/p", patient);
    request.send();
    // Called for its wait alone: the worker must be busy with the silent server before the
    // shutdown begins.
    server.request();
    EXPECT_EQ(runningWebRequests(), 1u);
    // TearDown() calls this again, so a repeated shutdown with nothing running has to return 0 as
    // well.
    EXPECT_EQ(shutdownWebRequests(WORKER_WAIT), 0u);
    EXPECT_EQ(runningWebRequests(), 0u);
    // No polling is needed, since the worker has already been joined and has left its result in
    // the request, which still exists here.
    EXPECT_EQ(request.getState(), WebRequest::STATE_FAILED);
    EXPECT_EQ(request.getErrorText(),
              "Request failed (error " + std::to_string(ECANCELED) + ":" + std::strerror(ECANCELED) + ")");
}

TEST_F(WebRequestTest, SeveralRequestsAtOnce) {
    // Declared before the requests and therefore destroyed after them, so no server goes away
    // while a request may still be using it.
    std::vector<std::unique_ptr<ScriptedHttpServer>> servers;
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int i = 0; i < 4; ++i) {
        servers.push_back(std::make_unique<ScriptedHttpServer>("HTTP/1.0 200 OK\r\n\r\nreply " + std::to_string(i)));
        requests.push_back(std::make_unique<WebRequest>(servers.back()->hostAndPort(), "/p"));
        // All four are sent before the first is waited for, so their workers can overlap.
        requests.back()->send();
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(waitForResult(*requests[i]), WebRequest::STATE_DONE);
        // The number in each reply shows up an answer that reached the wrong request.
        EXPECT_EQ(requests[i]->getReplyText(), "reply " + std::to_string(i));
    }
}

}  // namespace
