#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>

#include "HttpCancel.h"
#include "HttpClient.h"
#include "ScriptedHttpServer.h"
#include "TestSupport.h"

using testsupport::ScopedEnv;
using testsupport::ScriptedHttpServer;

namespace {

// Every test talks to its own server directly unless it names a proxy.
class HttpClientTest : public ::testing::Test {
protected:
    testsupport::DirectConnections direct;
};

HttpResponse get(const ScriptedHttpServer& server, const std::string& path, int method = HTTP_GET, int flags = 0) {
    return http_request((server.hostAndPort() + path).c_str(), nullptr, method, flags);
}

TEST_F(HttpClientTest, GetSendsTheExactHeadAndReadsStatusAndBody) {
    ScriptedHttpServer server("HTTP/1.0 404 Not Found\r\nServer: t\r\n\r\nbody");
    const HttpResponse response = get(server, "/qro/nettest.php?x=1");
    EXPECT_EQ(server.request(),
              "GET /qro/nettest.php?x=1 HTTP/1.0\r\nHost: 127.0.0.1\r\nUser-Agent: rozi/1.2\r\n"
              "Pragma: no-cache\r\nAccept: */*\r\n\r\n");
    EXPECT_FALSE(response.failed());
    EXPECT_EQ(response.statusCode, "404");
    EXPECT_EQ(response.reasonPhrase, "Not Found");
    EXPECT_EQ(response.length, 4);
    EXPECT_EQ(response.data, "body");
    EXPECT_EQ(response.data.c_str()[4], '\0');
    EXPECT_TRUE(response.headerCopy.empty());
}

TEST_F(HttpClientTest, ExtraHeaderFollowsTheUserAgentInAGet) {
    ScriptedHttpServer server("HTTP/1.0 200 OK\r\n\r\n");
    HttpRequestInfo info;
    info.extraHeader = "X-Test: 1";
    http_request((server.hostAndPort() + "/p").c_str(), &info, 99, 0);
    EXPECT_EQ(server.request(),
              "GET /p HTTP/1.0\r\nHost: 127.0.0.1\r\nUser-Agent: rozi/1.2\r\nX-Test: 1\r\n"
              "Pragma: no-cache\r\nAccept: */*\r\n\r\n");
}

TEST_F(HttpClientTest, PostSendsHeadThenBody) {
    struct Row {
        int flags;
        const char* formType;
    } rows[] = {
        {HTTP_NO_FORM_TYPE, ""},
        {0, "Content-Type: application/x-www-form-urlencoded\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags);
        ScriptedHttpServer server("HTTP/1.0 200 OK\r\n\r\nok");
        HttpRequestInfo info;
        info.extraHeader = "X-Extra: yes";
        info.body = "ab\0de";
        info.bodyLength = 5;
        const HttpResponse response = http_request((server.hostAndPort() + "/p").c_str(), &info, HTTP_POST, row.flags);
        EXPECT_EQ(server.request(), std::string("POST /p HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n") +
                                        row.formType +
                                        "X-Extra: yes\r\nUser-Agent: rozi/1.2\r\nPragma: no-cache\r\n"
                                        "Accept: */*\r\n\r\n" +
                                        std::string("ab\0de", 5));
        EXPECT_EQ(response.data, "ok");
    }
}

TEST_F(HttpClientTest, PostWithoutBodyFailsBeforeConnecting) {
    const HttpRequestInfo info;
    for (const HttpRequestInfo* given : {static_cast<const HttpRequestInfo*>(nullptr), &info}) {
        const HttpResponse response = http_request("127.0.0.1:1/p", given, HTTP_POST, 0);
        EXPECT_EQ(response.errorNumber, 0);
        EXPECT_EQ(response.errorText, "ERROR, invalid URL for POST request");
    }
}

TEST_F(HttpClientTest, RepliesOfEveryShape) {
    const std::string big(200000, 'x');
    struct Row {
        const char* name;
        std::string reply;
        int method;
        int flags;
        const char* code;
        std::string data;
        std::string headerCopy;
    } rows[] = {
        {"bare line feeds", "HTTP/1.0 200 OK\nA: b\n\nbody", HTTP_GET, 0, "200", "body", ""},
        {"no header", "just some text", HTTP_GET, HTTP_KEEP_HEADER, "", "", "just some text"},
        {"header kept", "HTTP/1.0 201 Created\r\n\r\nx", HTTP_GET, HTTP_KEEP_HEADER, "201", "x",
         "HTTP/1.0 201 Created\r\n\r\n"},
        {"head", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n", HTTP_HEAD, 0, "200",
         "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n", ""},
        {"200 KB body", "HTTP/1.0 200 OK\r\nContent-Length: 200000\r\n\r\n" + big, HTTP_GET, 0, "200", big, ""},
        {"empty reply", "", HTTP_GET, 0, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedHttpServer server(row.reply);
        const HttpResponse response = get(server, "/", row.method, row.flags);
        EXPECT_FALSE(response.failed()) << response.errorText;
        EXPECT_EQ(response.statusCode, row.code);
        EXPECT_EQ(response.data, row.data);
        EXPECT_EQ(response.length, static_cast<std::int32_t>(row.data.size()));
        EXPECT_EQ(response.headerCopy, row.headerCopy);
    }
    ScriptedHttpServer head("HTTP/1.0 200 OK\r\n\r\n");
    get(head, "/x", HTTP_HEAD);
    EXPECT_EQ(head.request().rfind("HEAD /x HTTP/1.0\r\n", 0), 0u);
}

TEST_F(HttpClientTest, BrokenRepliesFailWithTheirReason) {
    HttpLimits small;
    small.maxReplyBytes = 1000;
    // Only the silent server meets the short stall limit: one that answers
    // is given the time a loaded machine may take to schedule it.
    const std::int32_t silentStallMs = 200;
    const std::int32_t answeringStallMs = 60000;
    struct Row {
        const char* name;
        std::string reply;
        ScriptedHttpServer::Mode mode;
        int errorNumber;
        std::string errorText;
    } rows[] = {
        {"over the cap", "HTTP/1.0 200 OK\r\n\r\n" + std::string(2000, 'x'), ScriptedHttpServer::Mode::Answer, 0,
         "Reply longer than 1000 bytes"},
        {"exactly the cap", "HTTP/1.0 200 OK\r\n\r\n" + std::string(1000 - 19, 'x'), ScriptedHttpServer::Mode::Answer,
         0, ""},
        {"closed inside the body", "HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\n" + std::string(200, 'x'),
         ScriptedHttpServer::Mode::Answer, 0, "Reply ended after 200 of 500 body bytes"},
        {"silent server", "", ScriptedHttpServer::Mode::Silent, ETIMEDOUT, std::strerror(ETIMEDOUT)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedHttpServer server(row.reply, row.mode);
        HttpRequestInfo info;
        info.limits = small;
        info.limits.stallTimeoutMs = row.mode == ScriptedHttpServer::Mode::Silent ? silentStallMs : answeringStallMs;
        const HttpResponse response = http_request((server.hostAndPort() + "/").c_str(), &info, HTTP_GET, 0);
        EXPECT_EQ(response.errorNumber, row.errorNumber);
        EXPECT_EQ(response.errorText, row.errorText);
        EXPECT_EQ(response.failed(), !row.errorText.empty());
        if (response.failed()) {
            EXPECT_TRUE(response.data.empty());
            EXPECT_TRUE(response.statusCode.empty());
        }
    }
}

// Only time without progress ends a call: a slow upload and a slow reply
// that keep moving complete however long they take in all, a stalled
// upload still ends.
TEST_F(HttpClientTest, AStallEndsTheCallButSlowProgressDoesNot) {
    // More than the system's buffers hold, so the upload waits on the server.
    const std::string body(8 << 20, 'b');
    const std::string reply = "HTTP/1.0 200 OK\r\n\r\n" + std::string(1000, 'r');
    HttpRequestInfo info;
    info.body = body.data();
    info.bodyLength = static_cast<std::int32_t>(body.size());
    // Thirty times the slow server's pauses, so a loaded machine that leaves
    // its thread unscheduled for a second or two is no stall; shorter than
    // the upload and the reply each take at its pace.
    info.limits.stallTimeoutMs = 3000;

    // Never read: the upload stops moving once the buffers are full. It runs
    // beside the slow exchange, which takes longer.
    ScriptedHttpServer stalled("", ScriptedHttpServer::Mode::Stalled);
    auto stall = std::async(std::launch::async,
                            [&] { return http_request((stalled.hostAndPort() + "/up").c_str(), &info, HTTP_POST, 0); });

    ScriptedHttpServer slow(reply, ScriptedHttpServer::Mode::Slow);
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = http_request((slow.hostAndPort() + "/up").c_str(), &info, HTTP_POST, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(response.failed()) << response.errorText;
    EXPECT_TRUE(response.data == std::string(1000, 'r'));
    EXPECT_GT(took, std::chrono::milliseconds(2 * info.limits.stallTimeoutMs)) << "the exchange was slow throughout";
    EXPECT_EQ(slow.request().size(), slow.request().find("\r\n\r\n") + 4 + body.size());

    EXPECT_EQ(stall.get().errorNumber, ETIMEDOUT);
}

TEST_F(HttpClientTest, CancelEndsAWaitingCall) {
    ScriptedHttpServer server("", ScriptedHttpServer::Mode::Silent);
    HttpCancel cancel;
    HttpRequestInfo info;
    info.limits.stallTimeoutMs = 60000;
    info.cancel = &cancel;
    std::thread canceller([&] {
        server.request();
        cancel.cancel();
    });
    const HttpResponse response = http_request((server.hostAndPort() + "/").c_str(), &info, HTTP_GET, 0);
    canceller.join();
    EXPECT_EQ(response.errorNumber, ECANCELED);
    EXPECT_EQ(response.errorText, std::strerror(ECANCELED));
}

TEST_F(HttpClientTest, RefusedConnectionCarriesTheSystemError) {
    const testsupport::RefusingPort refusing;
    const HttpResponse response = http_request((refusing.hostAndPort() + "/p").c_str(), nullptr, HTTP_GET, 0);
    EXPECT_EQ(response.errorNumber, ECONNREFUSED);
    EXPECT_EQ(response.errorText, std::strerror(ECONNREFUSED));
}

TEST_F(HttpClientTest, UrlsRefusedWithoutTouchingTheNetwork) {
    struct Row {
        std::string url;
        std::string errorText;
    } rows[] = {
        {"ftp://127.0.0.1:1/x", "http_request cannot operate on ftp URLs without a proxy"},
        {"127.0.0.1:70000/x", "Invalid port for host 127.0.0.1"},
        {std::string(1024, 'h') + "/x", "URL scheme or host too long"},
        {std::string(50, 's') + "://h/x", "URL scheme or host too long"},
        {"127.0.0.1:1/x\r\nX-Injected: 1", "Line end inside the URL or the extra header"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        const HttpResponse response = http_request(row.url.c_str(), nullptr, HTTP_GET, 0);
        EXPECT_EQ(response.errorNumber, 0);
        EXPECT_EQ(response.errorText, row.errorText);
    }
}

TEST_F(HttpClientTest, OverlongProxySettingIsRefused) {
    const std::string proxyUrl = "http://" + std::string(100000, 'p') + ":3128/";
    ScopedEnv useProxy("http_proxy", proxyUrl.c_str());
    const HttpResponse response = http_request("origin.example/p", nullptr, HTTP_GET, 0);
    EXPECT_EQ(response.errorNumber, 0);
    EXPECT_EQ(response.errorText, "Proxy host too long");
}

TEST_F(HttpClientTest, OnlyTheFirst8192CharactersOfTheUrlAreUsed) {
    ScriptedHttpServer server("HTTP/1.0 200 OK\r\n\r\n");
    const std::string prefix = server.hostAndPort() + "/";
    const std::string url = prefix + std::string(9000 - prefix.size(), 'a');
    http_request(url.c_str(), nullptr, HTTP_GET, 0);
    EXPECT_EQ(server.request().rfind("GET /" + std::string(8192 - prefix.size(), 'a') + " HTTP/1.0\r\n", 0), 0u);
}

TEST_F(HttpClientTest, ProxyGetsTheAbsoluteTargetAndTheOriginHost) {
    ScriptedHttpServer proxyServer("HTTP/1.0 200 OK\r\n\r\nvia proxy");
    const std::string proxyUrl = "http://" + proxyServer.hostAndPort() + "/ignored";
    ScopedEnv useProxy("http_proxy", proxyUrl.c_str());
    ScopedEnv exceptOthers("no_proxy", "elsewhere.example");
    const HttpResponse response = http_request("origin.example:8080/qro/nettest.php", nullptr, HTTP_GET, 0);
    EXPECT_EQ(proxyServer.request(),
              "GET http://origin.example:8080/qro/nettest.php HTTP/1.0\r\nHost: origin.example\r\n"
              "User-Agent: rozi/1.2\r\nPragma: no-cache\r\nAccept: */*\r\n\r\n");
    EXPECT_EQ(response.data, "via proxy");
}

// The user information of the proxy setting is no part of the host: it goes
// to the proxy as Basic credentials, and into no message.
TEST_F(HttpClientTest, ProxyCredentialsGoToTheProxyAndNowhereElse) {
    ScriptedHttpServer proxyServer("HTTP/1.0 200 OK\r\n\r\nok");
    {
        ScopedEnv useProxy("http_proxy", ("http://user:secret@" + proxyServer.hostAndPort() + "/").c_str());
        const HttpResponse response = http_request("origin.example/p", nullptr, HTTP_GET, 0);
        EXPECT_EQ(response.data, "ok") << response.errorText;
    }
    EXPECT_EQ(proxyServer.request(),
              "GET http://origin.example/p HTTP/1.0\r\nHost: origin.example\r\nUser-Agent: rozi/1.2\r\n"
              "Pragma: no-cache\r\nProxy-Authorization: Basic dXNlcjpzZWNyZXQ=\r\nAccept: */*\r\n\r\n");

    ScopedEnv unknownProxy("http_proxy", "http://user:secret@proxy.invalid:3128");
    testing::internal::CaptureStderr();
    const HttpResponse failed = http_request("origin.example/p", nullptr, HTTP_GET, 0);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failed.errorText.rfind("Unknown host proxy.invalid (", 0), 0u) << failed.errorText;
    EXPECT_EQ(printed, "Unknown host proxy.invalid\n");
}

TEST_F(HttpClientTest, ProxyTakesOtherSchemesAsGiven) {
    ScriptedHttpServer proxyServer("HTTP/1.0 200 OK\r\n\r\n");
    ScopedEnv useProxy("http_proxy", proxyServer.hostAndPort().c_str());
    const HttpResponse response = http_request("ftp://origin.example/f", nullptr, HTTP_GET, 0);
    EXPECT_FALSE(response.failed());
    EXPECT_EQ(proxyServer.request().rfind("GET ftp://origin.example/f HTTP/1.0\r\nHost: origin.example\r\n", 0), 0u);
}

TEST_F(HttpClientTest, DirectWhenTheProxyIsEmptyExcludedOrRefused) {
    // The proxy named here refuses: reaching the server proves it was bypassed.
    struct Row {
        const char* name;
        const char* proxy;
        const char* noProxy;
        int flags;
    } rows[] = {
        {"empty setting", "", nullptr, 0},
        {"listed in no_proxy", "127.0.0.1:1", "localhost,127.0.0.1", 0},
        {"flag", "127.0.0.1:1", nullptr, HTTP_NO_PROXY},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnv useProxy("http_proxy", row.proxy);
        ScopedEnv exceptions("no_proxy", row.noProxy);
        ScriptedHttpServer server("HTTP/1.0 200 OK\r\n\r\ndirect");
        const HttpResponse response = get(server, "/d", HTTP_GET, row.flags);
        EXPECT_EQ(response.data, "direct") << response.errorText;
        EXPECT_EQ(server.request().rfind("GET /d HTTP/1.0\r\n", 0), 0u);
    }
}

}  // namespace
