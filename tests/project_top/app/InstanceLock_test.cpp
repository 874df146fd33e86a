#include "InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

#include "TestSupport.h"

namespace {

using State = InstanceLock::State;

TEST(InstanceLock, OneHolderAtATimeUntilItEnds) {
    testsupport::TempDir folder;
    const std::string path = folder.path() + "/Dodazed.lock";
    {
        InstanceLock first(path);
        EXPECT_EQ(first.state(), State::Held);
        // A second open of the file, in this process or another, finds it taken.
        EXPECT_EQ(InstanceLock(path).state(), State::Busy);
        const pid_t child = fork();
        if (child == 0) _exit(InstanceLock(path).state() == State::Busy ? 0 : 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process sees it busy";
        EXPECT_EQ(first.state(), State::Held);
    }
    EXPECT_EQ(InstanceLock(path).state(), State::Held) << "released with its holder";
}

TEST(InstanceLock, ALockThatCannotBeMadeIsUnavailable) {
    testsupport::TempDir folder;
    EXPECT_EQ(InstanceLock(folder.path() + "/missing/Dodazed.lock").state(), State::Unavailable);
}

// Something else in the lock file's place leaves it unavailable at once: a
// pipe would hold the open until a writer came, and a link would have the
// lock file made wherever it points.
TEST(InstanceLock, OnlyARegularFileServesAsTheLock) {
    alarm(60);  // an open that blocks on the pipe fails the test instead of hanging it
    testsupport::TempDir folder;
    const std::string path = folder.file("Dodazed.lock");
    struct Case {
        const char* what;
        std::function<int()> plant;
        int failure;
    } cases[] = {
        {"pipe", [&] { return mkfifo(path.c_str(), 0644); }, ENXIO},
        {"folder", [&] { return mkdir(path.c_str(), 0755); }, EISDIR},
        {"link", [&] { return symlink(folder.file("elsewhere").c_str(), path.c_str()); }, ELOOP},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.plant(), 0) << c.what;
        const InstanceLock lock(path);
        EXPECT_EQ(lock.state(), State::Unavailable) << c.what;
        EXPECT_EQ(lock.failure(), c.failure) << c.what;
        ASSERT_EQ(remove(path.c_str()), 0) << c.what;
    }
    alarm(0);
    EXPECT_FALSE(testsupport::fileExists(folder.file("elsewhere")));
}

}  // namespace
