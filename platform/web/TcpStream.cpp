#include "TcpStream.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "HttpCancel.h"

using Clock = std::chrono::steady_clock;

TcpStream::TcpStream(const HttpLimits& requestLimits, const HttpCancel* cancelSignal)
    : limits(requestLimits), cancel(cancelSignal) {}

TcpStream::~TcpStream() {
    if (fd >= 0) close(fd);
}

int TcpStream::unsentBytes() const {
    int queued = 0;
    return ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : -1;
}

int TcpStream::waitFor(short events, std::int32_t stepTimeoutMs) {
    // Every wait starts its own clock: a byte moved since the last wait is
    // progress. So are the bytes the peer takes of what the system holds
    // for it: on a slow line the whole request can sit there, sent, while
    // the server still reads it.
    const auto step = std::chrono::milliseconds(stepTimeoutMs);
    Clock::time_point until = Clock::now() + step;
    int unsent = unsentBytes();
    // How often the peer's progress is looked at: well within the limit.
    const int look = std::max(1, stepTimeoutMs / 4);
    pollfd watched[2] = {{fd, events, 0}, {cancel != nullptr ? cancel->descriptor() : -1, POLLIN, 0}};
    for (;;) {
        if (cancel != nullptr && cancel->isCancelled()) return ECANCELED;
        const int nowUnsent = unsentBytes();
        if (nowUnsent >= 0 && nowUnsent < unsent) until = Clock::now() + step;
        unsent = nowUnsent;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return ETIMEDOUT;
        // A descriptor of -1 is skipped by poll.
        const int ready = poll(watched, 2, static_cast<int>(std::min<long long>(left, look)));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (watched[1].revents != 0) return ECANCELED;
        if (watched[0].revents != 0) return 0;
    }
}

int TcpStream::connectTo(const sockaddr_in& address) {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return errno;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    if (const int waited = waitFor(POLLOUT, limits.connectTimeoutMs)) return waited;
    int result = 0;
    socklen_t size = sizeof result;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &size) != 0) return errno;
    return result;
}

int TcpStream::sendAll(const char* data, std::size_t length) {
    while (length > 0) {
        if (cancel != nullptr && cancel->isCancelled()) return ECANCELED;
        // No SIGPIPE for a server that has gone: the error comes back instead.
        const ssize_t sent = send(fd, data, length, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            length -= static_cast<std::size_t>(sent);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const int waited = waitFor(POLLOUT, limits.stallTimeoutMs)) return waited;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int TcpStream::receive(char* buffer, std::size_t size, std::size_t& received) {
    received = 0;
    for (;;) {
        if (cancel != nullptr && cancel->isCancelled()) return ECANCELED;
        const ssize_t got = recv(fd, buffer, size, 0);
        if (got >= 0) {
            received = static_cast<std::size_t>(got);
            return 0;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const int waited = waitFor(POLLIN, limits.stallTimeoutMs)) return waited;
        } else if (errno != EINTR) {
            return errno;
        }
    }
}
