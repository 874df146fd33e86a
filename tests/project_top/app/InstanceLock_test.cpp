#include "InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
