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
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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
    static constexpr std::size_t SLICE = 8 * 1024;
    static constexpr std::chrono::milliseconds PAUSE{25};
    // Several times what the slowest upload takes at the peer's pace, so a
    // loaded machine's longer pauses still end within it.
    static constexpr std::chrono::seconds LIMIT{60};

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

// The peer takes about 0.3 MB a second, so the system's send buffer alone
// holds twice the stall limit's worth of it once the last byte is handed
// over.
TEST(TcpStreamTest, APeerThatKeepsTakingTheUploadIsNoStallOneThatStopsIs) {
    const std::string data(2 << 20, 'u');
    HttpLimits limits;
    // More than a hundred times the peer's pauses, so a loaded machine that leaves its
    // thread unscheduled for a second or two is no stall.
    limits.stallTimeoutMs = 3000;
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
    struct Outcome {
        int result;
        std::string answer;
        std::size_t taken;
        std::chrono::steady_clock::duration took;
    };
    // Side by side: each takes a few limits' time.
    std::vector<std::future<Outcome>> outcomes;
    for (const Case& c : cases) {
        outcomes.push_back(std::async(std::launch::async, [&data, &limits, c] {
            SlowReader peer(data.size(), c.readLimit);
            Outcome outcome;
            const auto start = std::chrono::steady_clock::now();
            outcome.result = upload(peer, data, limits, outcome.answer);
            outcome.took = std::chrono::steady_clock::now() - start;
            outcome.taken = peer.taken;
            return outcome;
        }));
    }
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Case& c = cases[i];
        const Outcome outcome = outcomes[i].get();
        EXPECT_EQ(outcome.result, c.result) << c.what;
        EXPECT_EQ(outcome.answer, c.answer) << c.what;
        EXPECT_EQ(outcome.taken, c.readLimit) << c.what;
        EXPECT_GT(outcome.took, std::chrono::milliseconds(2 * limits.stallTimeoutMs))
            << c.what << ": the peer took its part slowly";
    }
}

}  // namespace
