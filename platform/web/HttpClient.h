#pragma once
// The blocking HTTP/1.0 client behind every web request: one call opens one
// TCP connection, sends one request and reads the reply until the server
// closes it. It keeps no state between calls, so several worker threads may
// run it at once.
#include <cstdint>

#include "JString.h"

class HttpCancel;

constexpr int HTTP_GET = 2;
constexpr int HTTP_HEAD = 3;
constexpr int HTTP_POST = 4;

constexpr int HTTP_KEEP_HEADER = 1;
constexpr int HTTP_NO_FORM_TYPE = 2;
constexpr int HTTP_NO_PROXY = 4;

// Only this much of a URL is used.
constexpr std::size_t HTTP_URL_LIMIT = 8192;
// Longer schemes and hosts are refused rather than cut, which would send the
// request somewhere else.
constexpr std::size_t HTTP_SCHEME_LIMIT = 49;
constexpr std::size_t HTTP_HOST_LIMIT = 1023;

// A server that stops answering must never hold a worker for good, and a
// server that never stops talking must not fill the memory. A slow exchange
// that keeps moving is no failure: a large crash log on a poor line may take
// minutes, so there is no limit on the whole call, only on each stall.
struct HttpLimits {
    std::int32_t connectTimeoutMs = 15000;
    // The longest time without progress once connected: no byte of the
    // request taken by the system or by the server, and no byte of the
    // reply arrived.
    std::int32_t stallTimeoutMs = 15000;
    // Header and body together; a longer reply fails the call.
    std::int32_t maxReplyBytes = 1 << 20;
};

struct HttpRequestInfo {
    // One header line without its line end; empty for none.
    JString extraHeader;
    // The POST body, owned by the caller; a POST without one fails.
    const char* body = nullptr;
    std::int32_t bodyLength = 0;
    HttpLimits limits;
    // Set from another thread, it ends the call at its next wait with ECANCELED.
    const HttpCancel* cancel = nullptr;
};

struct HttpResponse {
    // The body (for a HEAD, the header); empty on failure. Its c_str() is the
    // body followed by the zero byte that length does not count.
    JString data;
    std::int32_t length = 0;
    // Filled only with HTTP_KEEP_HEADER.
    JString headerCopy;
    // The system's error code, 0 for a failure of the client's own.
    std::int32_t errorNumber = 0;
    // The description of errorNumber, or the client's own reason.
    JString errorText;
    // Three characters at most; empty when the reply has no status line.
    JString statusCode;
    // At most 31 characters.
    JString reasonPhrase;

    // True when the call itself failed: no connection, a broken or
    // over-long reply, a time-out. A reply of any status is no failure here.
    bool failed() const { return errorNumber != 0 || !errorText.empty(); }
};

// The path of the URL, starting with "/", with the query; scheme "http"
// when there is none, port 80 when there is no ":" in the host part and 0
// when the port has no digits.
JString parseURL(const JString& url, JString& scheme, JString& host, int& port);

// method: HTTP_GET, HTTP_HEAD or HTTP_POST (anything else is a GET).
HttpResponse http_request(const char* url, const HttpRequestInfo* info, int method, int flags);
