// Which addresses reach the desktop's opener and how: web addresses as they
// are, the help page as an absolute path, everything else refused; each as
// the opener's single argument, never through a shell.
#include "AddressOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {
using Args = std::vector<std::string>;

std::string workingFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer);
}

// A signal ignored for the life of the object, then handled as before.
class Ignored {
public:
    explicit Ignored(int number) : number(number), kept(std::signal(number, SIG_IGN)) {}
    ~Ignored() { std::signal(number, kept); }
    Ignored(const Ignored&) = delete;
    Ignored& operator=(const Ignored&) = delete;

private:
    int number;
    void (*kept)(int);
};

bool ignoredIn(unsigned long long mask, int number) { return (mask >> (number - 1) & 1) != 0; }
}  // namespace

TEST(AddressOpener, OnlyWebAddressesAndTheHelpPageAreOpened) {
    struct Case {
        const char* address;
        Args expected;
    };
    const Case cases[] = {
        {"http://example.org/qro/onlinehelp.php", {"xdg-open", "http://example.org/qro/onlinehelp.php"}},
        {"https://example.org/", {"xdg-open", "https://example.org/"}},
        {"./readme.htm", {"xdg-open", "/games/plumora/readme.htm"}},
        {"readme.htm", {"xdg-open", "/games/plumora/readme.htm"}},
        {"", {}},
        {"http://", {}},
        {"ftp://example.org/", {}},
        {"file:///etc/passwd", {}},
        {"/etc/passwd", {}},
        {"../readme.htm", {}},
        {"--help", {}},
        {"http://example.org/ ; rm -rf ~", {}},
        {"http://example.org/\nsecond", {}},
        {"HTTP://example.org/", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddressOpener::arguments("xdg-open", c.address, "/games/plumora"), c.expected) << c.address;
    }
    EXPECT_EQ(AddressOpener::arguments("xdg-open", "readme.htm", "/games/plumora/"),
              (Args{"xdg-open", "/games/plumora/readme.htm"}));
    EXPECT_TRUE(AddressOpener::arguments("xdg-open", "readme.htm", "").empty()) << "no folder, no path";
}

// The opener replaced by a script that writes each argument it gets on a line.
TEST(AddressOpener, TheOpenerGetsTheAddressAsItsOnlyArgument) {
    testsupport::writeWholeFile("opener", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n");
    ASSERT_EQ(chmod("opener", 0755), 0);

    const std::string tricky = "https://example.org/a?b=1&c=$(touch%20pwned)";
    const pid_t pid = AddressOpener::open(tricky, "./opener");
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(testsupport::readWholeFile("args.txt"), tricky + "\n");
    EXPECT_NE(access("pwned", F_OK), 0) << "no shell expanded the address";

    const pid_t help = AddressOpener::open("./readme.htm", "./opener");
    ASSERT_GT(help, 0);
    ASSERT_EQ(waitpid(help, &status, 0), help);
    EXPECT_EQ(testsupport::readWholeFile("args.txt"), workingFolder() + "/readme.htm\n");
}

TEST(AddressOpener, ARefusedAddressOrAMissingOpenerIsReportedNotFatal) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(AddressOpener::open("javascript:alert(1)", "./opener"), -1);
    EXPECT_EQ(AddressOpener::open("https://example.org/", "no-such-opener-here"), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Refusing to open 'javascript:alert(1)'"), std::string::npos) << err;
    EXPECT_NE(err.find("Could not start 'no-such-opener-here'"), std::string::npos) << err;
}

// The program ignores SIGPIPE; its opener's process, as the kernel tells it,
// has it back at the default, and keeps what else the program was started
// with ignored (nohup's SIGHUP).
TEST(AddressOpener, TheOpenerStartsWithSigpipeAtItsDefault) {
    testsupport::writeWholeFile("opener", "#!/bin/sh\ngrep '^SigIgn:' /proc/$$/status > ignored.txt\n");
    ASSERT_EQ(chmod("opener", 0755), 0);
    const Ignored pipe(SIGPIPE);
    const Ignored hangUp(SIGHUP);

    const pid_t pid = AddressOpener::open("https://example.org/", "./opener");
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::string line = testsupport::readWholeFile("ignored.txt");
    ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
    const unsigned long long mask = std::strtoull(line.c_str() + 7, nullptr, 16);
    EXPECT_FALSE(ignoredIn(mask, SIGPIPE)) << line;
    EXPECT_TRUE(ignoredIn(mask, SIGHUP)) << line;
}
