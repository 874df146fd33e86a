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

// How long a step of the exchange may take: far beyond what two sanitized
// processes need on a loaded machine.
constexpr std::chrono::seconds STEP_LIMIT{60};

// One child process with its input and output on pipes, in a folder of its
// own (its log goes there). Killed if still running when the test lets it go.
class Peer {
public:
    explicit Peer(const std::vector<std::string>& args) {
        // Close-on-exec: a second peer must not hold this one's input open.
        int output[2];
        int input[2];
        if (pipe2(output, O_CLOEXEC) != 0) return;
        if (pipe2(input, O_CLOEXEC) != 0) {
            close(output[0]);
            close(output[1]);
            return;
        }
        pid = fork();
        if (pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            dup2(input[0], STDIN_FILENO);
            if (chdir(folder.path().c_str()) != 0) _exit(3);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(PEER.c_str()));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(PEER.c_str(), argv.data());
            _exit(4);
        }
        close(output[1]);
        close(input[0]);
        out = output[0];
        in = input[1];
    }
    ~Peer() {
        finish();
        if (pid > 0 && status < 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }

    // The next line of output, or "" when none comes within the limit or the
    // output ends first.
    std::string readLine() {
        const auto end = std::chrono::steady_clock::now() + STEP_LIMIT;
        std::string line;
        for (;;) {
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, 50) > 0) {
                char c;
                if (read(out, &c, 1) != 1) return "";
                if (c == '\n') return line;
                line += c;
            } else if (std::chrono::steady_clock::now() > end) {
                return "";
            }
        }
    }
    // Ends the input: the word for the peer to finish.
    void finish() {
        if (in >= 0) close(in);
        in = -1;
    }
    // The exit status, or -1 when the process is still running at the end.
    int wait() {
        const auto end = std::chrono::steady_clock::now() + STEP_LIMIT;
        for (;;) {
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) == pid) {
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
                return status;
            }
            if (std::chrono::steady_clock::now() > end) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    testsupport::TempDir folder;
    pid_t pid = -1;
    int out = -1;
    int in = -1;
    int status = -1;
};

TEST(NetPeer, TwoProcessesConnectOverUdpAndExchangeMessages) {
    Peer server({"server"});
    const std::string portLine = server.readLine();
    ASSERT_EQ(portLine.rfind("PORT ", 0), 0u) << "server said: " << portLine;
    Peer client({"client", portLine.substr(5)});
    // Both stay until both have the other's messages: a side that left
    // early could leave the other's requests for lost datagrams unanswered.
    EXPECT_EQ(client.readLine(), "ARRIVED 3");
    EXPECT_EQ(server.readLine(), "ARRIVED 3");
    client.finish();
    server.finish();
    EXPECT_EQ(client.readLine(), "OK received 3");
    EXPECT_EQ(client.wait(), 0);
    EXPECT_EQ(server.readLine(), "OK received 3");
    EXPECT_EQ(server.wait(), 0);
}

}  // namespace
