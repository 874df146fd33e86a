#include "HttpClient.h"

#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "HttpCancel.h"
#include "HttpProxy.h"
#include "HttpReply.h"
#include "TcpStream.h"

namespace {

constexpr std::size_t CHUNK_SIZE = 8192;
constexpr int MAX_PORT = 65535;

JString systemErrorText(int error) {
    char buffer[256];
    // The GNU form: returns either buffer or a static text; unlike strerror it
    // is safe on several worker threads.
    return strerror_r(error, buffer, sizeof buffer);
}

HttpResponse failure(int error, JString text) {
    HttpResponse response;
    response.errorNumber = error;
    response.errorText = std::move(text);
    return response;
}

HttpResponse systemFailure(int error) { return failure(error, systemErrorText(error)); }

// A line end inside the URL or the extra header would start a header or a
// request of the caller's choosing.
bool holdsLineEnd(const JString& text) { return text.find_first_of("\r\n") != JString::npos; }

// The head exactly as servers of this program have always received it; the
// extra header sits before the User-Agent in a POST and after it otherwise.
// A proxy that wants credentials gets them last, before the Accept line.
JString buildHead(int method, const JString& target, const JString& host, const HttpRequestInfo* info, int flags,
                  const JString& proxyAuthorization) {
    const JString extra = info != nullptr && !info->extraHeader.empty() ? info->extraHeader + "\r\n" : JString();
    JString head;
    if (method == HTTP_POST) {
        head = format("POST %s HTTP/1.0\r\nHost: %s\r\nContent-Length: %d\r\n", target.c_str(), host.c_str(),
                      static_cast<int>(info->bodyLength));
        if ((flags & HTTP_NO_FORM_TYPE) == 0) head += "Content-Type: application/x-www-form-urlencoded\r\n";
        head += extra;
        head += "User-Agent: rozi/1.2\r\nPragma: no-cache\r\n";
    } else {
        head = method == HTTP_HEAD ? "HEAD " : "GET ";
        head += target + " HTTP/1.0\r\nHost: " + host + "\r\nUser-Agent: rozi/1.2\r\n" + extra + "Pragma: no-cache\r\n";
    }
    if (!proxyAuthorization.empty()) head += "Proxy-Authorization: " + proxyAuthorization + "\r\n";
    head += "Accept: */*\r\n\r\n";
    return head;
}

// 0 with the address filled, else the getaddrinfo result. getaddrinfo is
// re-entrant, so several workers may look up names at once.
int resolve(const JString& host, int port, sockaddr_in& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int result = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (result != 0) return result;
    std::memcpy(&address, found->ai_addr, sizeof address);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    freeaddrinfo(found);
    return 0;
}

// Reads until the server closes, then splits the reply into status, header
// and body. A reply cut short of its Content-Length is a failure.
HttpResponse receiveReply(TcpStream& stream, std::size_t cap, int method, int flags) {
    JString reply;
    char chunk[CHUNK_SIZE];
    for (;;) {
        std::size_t received = 0;
        if (const int error = stream.receive(chunk, sizeof chunk, received)) return systemFailure(error);
        if (received == 0) break;
        if (reply.size() + received > cap) {
            return failure(0, format("Reply longer than %zu bytes", cap));
        }
        reply.append(chunk, received);
    }

    HttpResponse response;
    const std::size_t headerEnd = findHeaderEnd(reply.data(), reply.size());
    const JString header = reply.substr(0, headerEnd);
    if (headerEnd != JString::npos) {
        const HttpStatusLine status = readStatusLine(header);
        response.statusCode = status.code;
        response.reasonPhrase = status.reason;
    }
    if (method == HTTP_HEAD) {
        response.data = header;
    } else {
        if ((flags & HTTP_KEEP_HEADER) != 0) response.headerCopy = header;
        if (headerEnd != JString::npos) {
            response.data = reply.substr(headerEnd);
            const std::optional<std::size_t> expected = findContentLength(header);
            if (expected && response.data.size() < *expected) {
                return failure(0, format("Reply ended after %zu of %zu body bytes", response.data.size(), *expected));
            }
        }
    }
    response.length = static_cast<std::int32_t>(response.data.size());
    return response;
}

}  // namespace

JString parseURL(const JString& url, JString& scheme, JString& host, int& port) {
    const std::size_t separator = url.find("://");
    JString rest;
    if (separator != JString::npos) {
        scheme = url.substr(0, separator);
        rest = url.substr(separator + 3);
    } else {
        scheme = "http";
        rest = url;
    }
    const std::size_t slash = rest.find('/');
    host = rest.substr(0, slash);
    JString path = slash == JString::npos ? JString("/") : JString(rest.substr(slash));
    const std::size_t colon = host.find(':');
    port = 80;
    if (colon != JString::npos) {
        port = 0;
        // Digits past the largest port only make it larger: it stays invalid.
        for (std::size_t at = colon + 1; at < host.size() && host[at] >= '0' && host[at] <= '9'; ++at) {
            port = port > MAX_PORT ? port : port * 10 + (host[at] - '0');
        }
        host.erase(colon);
    }
    return path;
}

HttpResponse http_request(const char* url, const HttpRequestInfo* info, int method, int flags) {
    const JString fullUrl = url != nullptr ? JString(url, strnlen(url, HTTP_URL_LIMIT)) : JString();
    if (method != HTTP_HEAD && method != HTTP_POST) method = HTTP_GET;

    JString scheme;
    JString host;
    int port = 80;
    const JString path = parseURL(fullUrl, scheme, host, port);
    if (scheme.size() > HTTP_SCHEME_LIMIT || host.size() > HTTP_HOST_LIMIT) {
        return failure(0, "URL scheme or host too long");
    }
    if (holdsLineEnd(fullUrl) || (info != nullptr && holdsLineEnd(info->extraHeader))) {
        return failure(0, "Line end inside the URL or the extra header");
    }
    if (method == HTTP_POST && (info == nullptr || info->body == nullptr || info->bodyLength < 0)) {
        std::fprintf(stderr, "ERROR: invalid URL for POST request, no content found\n");
        return failure(0, "ERROR, invalid URL for POST request");
    }

    std::optional<HttpProxy> proxy;
    if ((flags & HTTP_NO_PROXY) == 0) proxy = findHttpProxy(host);
    JString target;
    JString peerHost = host;
    int peerPort = port;
    if (proxy) {
        // A proxy needs the absolute form; the system's own URLs carry no scheme.
        target = fullUrl.find("://") == JString::npos ? JString("http://" + fullUrl) : fullUrl;
        peerHost = proxy->host;
        peerPort = proxy->port;
        if (peerHost.size() > HTTP_HOST_LIMIT) return failure(0, "Proxy host too long");
    } else {
        if (strcasecmp(scheme.c_str(), "http") != 0) {
            std::fprintf(stderr, "http_request cannot operate on %s URLs without a proxy\n", scheme.c_str());
            return failure(0, format("http_request cannot operate on %s URLs without a proxy", scheme.c_str()));
        }
        target = path;
    }
    if (peerPort > MAX_PORT) return failure(0, format("Invalid port for host %s", peerHost.c_str()));

    sockaddr_in address{};
    if (const int lookup = resolve(peerHost, peerPort, address)) {
        std::fprintf(stderr, "Unknown host %s\n", peerHost.c_str());
        const int error = lookup == EAI_SYSTEM ? errno : 0;
        return failure(error, format("Unknown host %s (%s)", peerHost.c_str(), gai_strerror(lookup)));
    }

    const HttpCancel* cancel = info != nullptr ? info->cancel : nullptr;
    // The lookup itself cannot be interrupted; a cancel during it ends the
    // call as soon as it returns.
    if (cancel != nullptr && cancel->isCancelled()) return systemFailure(ECANCELED);
    const HttpLimits limits = info != nullptr ? info->limits : HttpLimits();
    TcpStream stream(limits, cancel);
    if (const int error = stream.connectTo(address)) return systemFailure(error);
    const JString head = buildHead(method, target, host, info, flags, proxy ? proxy->authorization : JString());
    if (const int error = stream.sendAll(head.data(), head.size())) return systemFailure(error);
    if (method == HTTP_POST) {
        if (const int error = stream.sendAll(info->body, static_cast<std::size_t>(info->bodyLength))) {
            return systemFailure(error);
        }
    }

    return receiveReply(stream, static_cast<std::size_t>(std::max(limits.maxReplyBytes, 0)), method, flags);
}
