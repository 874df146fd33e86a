// Two processes of the peer program talk over real UDP on 127.0.0.1: a
// server and a client connect and exchange messages both ways.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

namespace {

const std::string PEER = JOV_BINARY_DIR "/tests/net_peer";

// One child process with its output on a pipe, in a folder of its own (its
// log goes there). Killed if still running when the test lets it go.
class Peer {
public:
    explicit Peer(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            if (chdir(folder.path().c_str()) != 0) _exit(3);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(PEER.c_str()));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(PEER.c_str(), argv.data());
            _exit(4);
        }
        close(fds[1]);
        out = fds[0];
    }
    ~Peer() {
        if (pid > 0 && status < 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }

    // The next line of output, or "" when none comes within the time.
    std::string readLine(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::string line;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            char c;
            if (read(out, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return "";
    }
    // The exit status, or -1 when the process is still running at the end.
    int wait(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) == pid) {
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    testsupport::TempDir folder;
    pid_t pid = -1;
    int out = -1;
    int status = -1;
};

TEST(NetPeer, TwoProcessesConnectOverUdpAndExchangeMessages) {
    Peer server({"server"});
    const std::string portLine = server.readLine(std::chrono::seconds(10));
    ASSERT_EQ(portLine.rfind("PORT ", 0), 0u) << "server said: " << portLine;
    Peer client({"client", portLine.substr(5)});
    EXPECT_EQ(client.wait(std::chrono::seconds(25)), 0);
    EXPECT_EQ(client.readLine(std::chrono::seconds(1)), "OK received 3");
    EXPECT_EQ(server.wait(std::chrono::seconds(5)), 0);
    EXPECT_EQ(server.readLine(std::chrono::seconds(1)), "OK received 3");
}

}  // namespace
