#pragma once
// A one-connection TCP server on 127.0.0.1 (a port of the system's choice)
// for tests of the web client: it records the request bytes (head and, by
// its Content-Length, body) and answers with scripted bytes. Every wait is
// bounded, so a broken client fails the test instead of hanging it; the
// bounds are a minute, far beyond what a loaded machine needs, since a
// client that keeps a test waiting that long has failed anyway.
//
// Header only, like the engine fixtures.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "TestSupport.h"

namespace testsupport {

class ScriptedHttpServer {
public:
    enum class Mode {
        // Sends the reply once the request is in, then closes.
        Answer,
        // Reads the request and never answers; closes when the server goes.
        Silent,
        // Sends the reply only after release(), or once the bound has passed.
        AnswerWhenReleased,
        // A slow peer that keeps moving: takes the request at most 256 KB
        // per 100 ms and sends the reply in 32 slices 100 ms apart.
        Slow,
        // Takes the connection and never reads from it: an upload stops
        // moving once the buffers are full. Records no request; closes when
        // the server goes.
        Stalled,
    };

    // acceptLimit: how long the server waits for its client; a whole
    // program that must start first needs longer than a request does.
    explicit ScriptedHttpServer(std::string reply, Mode mode = Mode::Answer,
                                std::chrono::milliseconds acceptLimit = std::chrono::seconds(60))
        : replyBytes(std::move(reply)), mode(mode), acceptLimit(acceptLimit) {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // A small window, so a slow reader holds the client back instead of
        // the system taking the whole request into its buffers.
        const int window = 64 * 1024;
        if (mode == Mode::Slow || mode == Mode::Stalled) {
            setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        }
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot open the scripted server");
        }
        portNumber = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
    }

    ~ScriptedHttpServer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            bStopping = true;
            bReleased = true;
        }
        changed.notify_all();
        worker.join();
        close(listener);
    }

    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    int port() const { return portNumber; }
    // "127.0.0.1:<port>", the form the web requests take as their host.
    std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(portNumber); }

    // The request bytes, once the whole request is in (or the client has
    // closed, or the bound has passed).
    std::string request() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_for(lock, LIMIT, [this] { return bRequestDone; });
        return recorded;
    }

    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            bReleased = true;
        }
        changed.notify_all();
    }

    // True once the client has read the whole reply and closed its end.
    bool waitForClientClose() {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, LIMIT, [this] { return bClientClosed; });
    }

private:
    static constexpr std::chrono::seconds LIMIT{60};
    static constexpr std::size_t SLOW_READ = 256 << 10;
    static constexpr std::size_t SLOW_SLICES = 32;
    static constexpr std::chrono::milliseconds SLOW_GAP{100};

    // Bounded poll for one descriptor; false on time-out or when stopping.
    bool waitReadable(int fd, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (bStopping) return false;
            }
            pollfd watched{fd, POLLIN, 0};
            if (poll(&watched, 1, 20) > 0) return true;
        }
        return false;
    }

    static std::size_t bodyLengthOf(const std::string& head) {
        const std::string name = "\r\nContent-Length: ";
        const std::size_t at = head.find(name);
        return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + name.size(), nullptr, 10);
    }

    void record(const std::string& bytes, bool done) {
        std::lock_guard<std::mutex> lock(mutex);
        recorded = bytes;
        bRequestDone = done;
        changed.notify_all();
    }

    void readRequest(int connection) {
        std::string bytes;
        char chunk[4096];
        for (;;) {
            const std::size_t headEnd = bytes.find("\r\n\r\n");
            if (headEnd != std::string::npos &&
                bytes.size() >= headEnd + 4 + bodyLengthOf(bytes.substr(0, headEnd + 2))) {
                break;
            }
            if (!waitReadable(connection, LIMIT)) break;
            const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            if (mode == Mode::Slow && bytes.size() / SLOW_READ != (bytes.size() + std::size_t(got)) / SLOW_READ) {
                std::this_thread::sleep_for(SLOW_GAP);
            }
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
        record(bytes, true);
    }

    void serve() {
        if (!waitReadable(listener, acceptLimit)) return;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        if (mode != Mode::Stalled) readRequest(connection);
        if (mode == Mode::AnswerWhenReleased) {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait_for(lock, LIMIT, [this] { return bReleased; });
        }
        if (mode == Mode::Silent || mode == Mode::Stalled) {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [this] { return bStopping; });
        } else {
            const std::size_t slice = mode == Mode::Slow ? replyBytes.size() / SLOW_SLICES + 1 : replyBytes.size();
            std::size_t sent = 0;
            while (sent < replyBytes.size()) {
                if (mode == Mode::Slow && sent > 0 && sent % slice == 0) std::this_thread::sleep_for(SLOW_GAP);
                const std::size_t size = std::min(replyBytes.size() - sent, slice - sent % slice);
                const ssize_t n = send(connection, replyBytes.data() + sent, size, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            shutdown(connection, SHUT_WR);
            char rest[256];
            while (waitReadable(connection, LIMIT)) {
                const ssize_t got = recv(connection, rest, sizeof rest, 0);
                if (got > 0) continue;
                std::lock_guard<std::mutex> lock(mutex);
                bClientClosed = got == 0;
                changed.notify_all();
                break;
            }
        }
        close(connection);
    }

    std::string replyBytes;
    Mode mode;
    std::chrono::milliseconds acceptLimit;
    int listener = -1;
    int portNumber = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::string recorded;
    bool bRequestDone = false;
    bool bReleased = false;
    bool bStopping = false;
    bool bClientClosed = false;
    std::thread worker;
};

// Clears the proxy settings for the object's lifetime, so requests go
// straight to the scripted server whatever the machine's environment says.
struct DirectConnections {
    ScopedEnv proxy{"http_proxy", nullptr};
    ScopedEnv noProxy{"no_proxy", nullptr};
    ScopedEnv noProxyUpper{"NO_PROXY", nullptr};
};

// A loopback port that refuses connections: bound, never listening, for the
// object's lifetime (so no other test can take it meanwhile).
class RefusingPort {
public:
    RefusingPort() : fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot bind a refusing port");
        }
        portNumber = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(portNumber); }

private:
    int fd;
    int portNumber = 0;
};

}  // namespace testsupport
