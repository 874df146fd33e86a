#include <gtest/gtest.h>

#include <string>

#include "Base64.h"
#include "HttpClient.h"
#include "HttpProxy.h"
#include "HttpReply.h"

namespace {

TEST(ParseUrl, SchemeHostPortAndPath) {
    struct Row {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
    } rows[] = {
        {"h/qro/nettest.php", "http", "h", 80, "/qro/nettest.php"},
        {"h:8080", "http", "h", 8080, "/"},
        {"h:/p", "http", "h", 0, "/p"},
        {"h:80x/p", "http", "h", 80, "/p"},
        {"HTTP://h/p?a=1/2", "HTTP", "h", 80, "/p?a=1/2"},
        {"ftp://files.example:21/pub/x", "ftp", "files.example", 21, "/pub/x"},
        {"", "http", "", 80, "/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        JString scheme, host;
        int port = -1;
        EXPECT_EQ(parseURL(row.url, scheme, host, port), row.path);
        EXPECT_EQ(scheme, row.scheme);
        EXPECT_EQ(host, row.host);
        EXPECT_EQ(port, row.port);
    }
}

TEST(ParseUrl, HugePortStaysOutOfRange) {
    JString scheme, host;
    int port = 0;
    parseURL("h:99999999999999999999/p", scheme, host, port);
    EXPECT_GT(port, 65535);
}

TEST(HttpReply, HeaderEnd) {
    struct Row {
        std::string bytes;
        std::size_t end;
    } rows[] = {
        {"HTTP/1.0 200 OK\r\n\r\nbody", 19},      {"HTTP/1.0 200 OK\n\nbody", 17},
        {"HTTP/1.0 200 OK\n\r\nbody", 18},        {"HTTP/1.0 200 OK\r\nA: b\r\n", JString::npos},
        {"HTTP/1.0 200 OK\r\n\r", JString::npos}, {"", JString::npos},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(findHeaderEnd(row.bytes.data(), row.bytes.size()), row.end);
    }
}

TEST(HttpReply, StatusLine) {
    struct Row {
        const char* header;
        const char* code;
        const char* reason;
    } rows[] = {
        {"HTTP/1.0 404 Not Found\r\nServer: x\r\n\r\n", "404", "Not Found"},
        {"HTTP/1.0 302 Found\n\n", "302", "Found"},
        {"HTTP/1.0 200 0123456789012345678901234567890123456789\r\n\r\n", "200", "0123456789012345678901234567890"},
        {"HTTP/1.0 200\r\n\r\n", "200", ""},
        {"HTTP/1.0 20\r\n\r\n", "20", ""},
        {"HTTP/1 5\rody", "5", ""},
        {"HTTP/1.0 200 O\rK\n\n", "200", "O"},
        {"HTTP/1.0\r\nServer: a b\r\n\r\n", "", ""},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.header);
        const HttpStatusLine status = readStatusLine(row.header);
        EXPECT_EQ(status.code, row.code);
        EXPECT_EQ(status.reason, row.reason);
    }
}

TEST(HttpReply, OnlyAnHttpStatusLineMakesAnHttpReply) {
    struct Row {
        const char* header;
        bool http;
    } rows[] = {
        {"HTTP/1.0 200 OK\r\n\r\n", true},     {"HTTP/1.1 404\n\n", true},         {"hello world\n\n", false},
        {"SSH-2.0-server 123\r\n\r\n", false}, {"HTTP/1.0 2x0 OK\r\n\r\n", false}, {"HTTP/1.0 20\r\n\r\n", false},
        {"HTTP/1.0\r\n\r\n", false},           {"http/1.0 200 OK\r\n\r\n", false}, {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.header);
        EXPECT_EQ(isHttpStatusLine(row.header), row.http);
    }
}

TEST(HttpReply, ContentLength) {
    EXPECT_EQ(findContentLength("HTTP/1.0 200 OK\r\ncontent-LENGTH:  1234\r\n\r\n"), 1234u);
    EXPECT_EQ(findContentLength("HTTP/1.0 200 OK\nContent-Length: 7\n\n"), 7u);
    EXPECT_FALSE(findContentLength("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n"));
    EXPECT_FALSE(findContentLength("HTTP/1.0 200 OK\r\nContent-Length: many\r\n\r\n"));
    EXPECT_FALSE(findContentLength("HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999999999\r\n\r\n"));
}

TEST(HttpProxySetting, UserInformationBecomesTheAuthorization) {
    struct Row {
        const char* setting;
        const char* host;
        int port;
        const char* authorization;
    } rows[] = {
        {"http://proxy.example:3128/", "proxy.example", 3128, ""},
        {"proxy.example:3128", "proxy.example", 3128, ""},
        // "user:secret", "us@r:p:w", "user:"
        {"http://user:secret@proxy.example:3128/", "proxy.example", 3128, "Basic dXNlcjpzZWNyZXQ="},
        {"http://us%40r:p:w@proxy.example", "proxy.example", 80, "Basic dXNAcjpwOnc="},
        {"user@proxy.example:8080", "proxy.example", 8080, "Basic dXNlcjo="},
        // A password with its own "@"; an "@" in the path is no user information.
        {"http://a:b@c@proxy.example:1/x", "proxy.example", 1, "Basic YTpiQGM="},
        {"http://proxy.example:3128/p@th", "proxy.example", 3128, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setting);
        const HttpProxy proxy = readProxySetting(row.setting);
        EXPECT_EQ(proxy.host, row.host);
        EXPECT_EQ(proxy.port, row.port);
        EXPECT_EQ(proxy.authorization, row.authorization);
    }
}

TEST(Base64, StandardAlphabetAndPadding) {
    struct Row {
        std::string bytes;
        const char* text;
    } rows[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\0", 3), "//4A"},
    };
    for (const Row& row : rows) EXPECT_EQ(encodeBase64(JString(row.bytes)), row.text) << row.text;
}

TEST(HttpProxyExclusion, NoProxyList) {
    struct Row {
        const char* host;
        const char* list;
        bool excluded;
    } rows[] = {
        {"scores.example.org", "example.org", true},
        {"scores.example.org", ".example.org", true},
        {"scores.example.org", "*.example.org", true},
        {"Example.ORG", "example.org", true},
        {"badexample.org", "example.org", false},
        {"example.org", "other.net, example.org:8080", true},
        {"example.org", "other.net\texample.net", false},
        {"anything", "*", true},
        {"anything", "", false},
        {"anything", " , ,", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.host) + " / " + row.list);
        EXPECT_EQ(isExcludedFromProxy(row.host, row.list), row.excluded);
    }
}

}  // namespace
