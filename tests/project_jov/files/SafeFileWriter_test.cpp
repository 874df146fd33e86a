// The safe writer's temporaries: one left by a process killed part way is
// removed by the next save of the same target, and nothing else is.
#include "SafeFileWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

#include "FileTestSupport.h"
#include "TestSupport.h"
#include "WorkingFolder.h"

namespace {

using testsupport::listFolder;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

class SafeFileWriterTest : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    testsupport::ScopedWorkingFolder cd{folder.path()};
};

// A child that dies by SIGKILL in the middle of a save.
void killedPartWay(const std::string& target) {
    const pid_t child = fork();
    if (child == 0) {
        auto* writer = new SafeFileWriter(target);
        writer->write("half", 4);
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(SafeFileWriterTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
    mkdir("cfg", 0755);
    writeWholeFile("cfg/user.cfg", "old");
    for (int i = 0; i < 3; ++i) killedPartWay("cfg/user.cfg");
    ASSERT_EQ(listFolder("cfg").size(), 4u);
    EXPECT_EQ(readWholeFile("cfg/user.cfg"), "old");

    // Not temporaries of this target: other targets', other writers', backups.
    const std::vector<std::string> others = {"other.cfg.tmp-AbC123",    "user.cfg.tmp-AbC12",  "user.cfg.tmp-AbC1234",
                                             "user.cfg.tmp-AbC123.bak", "user.cfg.tmp-Ab_123", "user.cfg.bak"};
    for (const std::string& name : others) writeWholeFile("cfg/" + name, "keep");

    ASSERT_TRUE(SafeFileWriter::writeFile("cfg/user.cfg", "new", 3));
    std::vector<std::string> expected = others;
    expected.push_back("user.cfg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listFolder("cfg"), expected);
    EXPECT_EQ(readWholeFile("cfg/user.cfg"), "new");
}

TEST_F(SafeFileWriterTest, ATargetInTheWorkingFolderIsCleanedUpToo) {
    killedPartWay("user.cfg");
    ASSERT_EQ(listFolder(".").size(), 1u);
    ASSERT_TRUE(SafeFileWriter::writeFile("user.cfg", "new", 3));
    EXPECT_EQ(listFolder("."), std::vector<std::string>{"user.cfg"});
}

// A save that fails removes its own temporary but not the stale ones: only a
// save that replaced the file is sure that they are stale.
TEST_F(SafeFileWriterTest, AFailedSaveRemovesOnlyItsOwnTemporary) {
    writeWholeFile("user.cfg", "old");
    killedPartWay("user.cfg");
    {
        testsupport::ScopedFileSizeLimit limit(16);
        ASSERT_TRUE(limit.isActive());
        const std::string big(4096, 'x');
        EXPECT_FALSE(SafeFileWriter::writeFile("user.cfg", big.data(), big.size()));
    }
    EXPECT_EQ(listFolder(".").size(), 2u);
    EXPECT_EQ(readWholeFile("user.cfg"), "old");
}

}  // namespace
