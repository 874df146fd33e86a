// The stall limit of a connection counts as progress what the peer takes
// of the data already handed to the system, not only what is sent and read.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "HttpClient.h"
#include "TcpStream.h"

namespace {

// A loopback peer with a small window that takes an upload in small slices
// with pauses between, up to readLimit bytes, then answers "done" once it
// has everything; a peer that stops early holds the connection until the
// test is over. Every wait is bounded.
class SlowReader {
public:
    SlowReader(std::size_t expected, std::size_t readLimit) : expected(expected), readLimit(readLimit) {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int window = 16 * 1024;
        setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot open the loopback peer");
        }
        worker = std::thread([this] { serve(); });
    }
    ~SlowReader() {
        bDone = true;
        worker.join();
        close(listener);
    }
    SlowReader(const SlowReader&) = delete;
    SlowReader& operator=(const SlowReader&) = delete;

    sockaddr_in address{};
    std::atomic<std::size_t> taken{0};

private:
    static constexpr std::size_t SLICE = 16 * 1024;
    static constexpr std::chrono::milliseconds PAUSE{20};
    static constexpr std::chrono::seconds LIMIT{20};

    bool readable(int fd, std::chrono::steady_clock::time_point until) {
        while (!bDone && std::chrono::steady_clock::now() < until) {
            pollfd watched{fd, POLLIN, 0};
            if (poll(&watched, 1, 20) > 0) return true;
        }
        return false;
    }

    void serve() {
        const auto until = std::chrono::steady_clock::now() + LIMIT;
        if (!readable(listener, until)) return;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        char slice[SLICE];
        while (taken < readLimit && readable(connection, until)) {
            const ssize_t got = recv(connection, slice, std::min(SLICE, readLimit - taken), 0);
            if (got <= 0) break;
            taken += static_cast<std::size_t>(got);
            std::this_thread::sleep_for(PAUSE);
        }
        if (taken == expected) {
            send(connection, "done", 4, MSG_NOSIGNAL);
        } else {
            while (!bDone && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(PAUSE);
        }
        close(connection);
    }

    std::size_t expected;
    std::size_t readLimit;
    int listener = -1;
    std::atomic<bool> bDone{false};
    std::thread worker;
};

// Sends the upload and reads the answer: 0 with the answer, else the error.
int upload(const SlowReader& peer, const std::string& data, const HttpLimits& limits, std::string& answer) {
    TcpStream stream(limits, nullptr);
    if (const int failed = stream.connectTo(peer.address)) return failed;
    if (const int failed = stream.sendAll(data.data(), data.size())) return failed;
    char buffer[64];
    for (;;) {
        std::size_t received = 0;
        if (const int failed = stream.receive(buffer, sizeof buffer, received)) return failed;
        if (received == 0) return 0;
        answer.append(buffer, received);
    }
}

// The peer takes about 0.8 MB a second, so the system's send buffer alone
// holds far more than the stall limit's worth of it once the last byte is
// handed over.
TEST(TcpStreamTest, APeerThatKeepsTakingTheUploadIsNoStallOneThatStopsIs) {
    const std::string data(2 << 20, 'u');
    HttpLimits limits;
    limits.stallTimeoutMs = 1000;
    struct Case {
        const char* what;
        std::size_t readLimit;
        int result;
        const char* answer;
    };
    const Case cases[] = {
        {"takes all slowly", data.size(), 0, "done"},
        {"stops after a part", data.size() / 2, ETIMEDOUT, ""},
    };
    for (const Case& c : cases) {
        SlowReader peer(data.size(), c.readLimit);
        std::string answer;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(upload(peer, data, limits, answer), c.result) << c.what;
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(peer.taken, c.readLimit) << c.what;
        EXPECT_GT(took, std::chrono::milliseconds(2 * limits.stallTimeoutMs))
            << c.what << ": the peer took its part slowly";
    }
}

}  // namespace
