// Started from another folder, the program moves to the folder of its own
// executable when its archive lies there, and stays put when the working
// folder already holds one.
#include "StartFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "TestSupport.h"

namespace {
// Gives the absolute path as getcwd reports it, so folders compare equal as strings only if both
// sides came from here.
std::string workingFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer);
}
}  // namespace

// Each test runs in a fresh scratch folder with two subfolders, of which "game" alone holds the
// archive at first.
class StartFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(chdir(scratch.path().c_str()), 0);
        // Read back instead of copied from scratch.path(), since a temporary path through a
        // symbolic link would be spelled differently from what getcwd later reports.
        start = workingFolder();
        ASSERT_EQ(mkdir("game", 0755), 0);
        ASSERT_EQ(mkdir("elsewhere", 0755), 0);
        testsupport::writeWholeFile("game/Dodazed.dat", "archive");
        game = start + "/game";
    }
    // The working folder belongs to the whole process and scratch is destroyed after TearDown, so
    // the test steps out first.
    void TearDown() override { ASSERT_EQ(chdir(original.c_str()), 0); }

    // Initialised at construction, before SetUp changes the folder.
    std::string original = workingFolder();
    testsupport::TempDir scratch;
    std::string start;
    std::string game;
};

TEST_F(StartFolderTest, MovesToTheExecutablesFolderWhenTheArchiveIsThere) {
    ASSERT_EQ(chdir("elsewhere"), 0);
    EXPECT_TRUE(StartFolder::enter("Dodazed.dat", game + "/plumora"));
    EXPECT_EQ(workingFolder(), game);
}

TEST_F(StartFolderTest, StaysWhereTheArchiveAlreadyIs) {
    testsupport::writeWholeFile("elsewhere/Dodazed.dat", "archive");
    ASSERT_EQ(chdir("elsewhere"), 0);
    // Both folders hold an archive here, so staying put shows that the working folder wins.
    EXPECT_TRUE(StartFolder::enter("Dodazed.dat", game + "/plumora"));
    EXPECT_EQ(workingFolder(), start + "/elsewhere");
}

TEST_F(StartFolderTest, ReportsAnArchiveFoundNowhere) {
    ASSERT_EQ(chdir("elsewhere"), 0);
    EXPECT_FALSE(StartFolder::enter("Dodazed.dat", start + "/elsewhere/plumora"));
    EXPECT_FALSE(StartFolder::enter("Dodazed.dat", "plumora")) << "a bare name names no folder";
    EXPECT_EQ(workingFolder(), start + "/elsewhere");
}

TEST_F(StartFolderTest, TheRunningProgramKnowsItsExecutable) {
    const std::string self = StartFolder::executablePath();
    ASSERT_FALSE(self.empty());
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole string would be
    // compared.
    EXPECT_EQ(self.substr(self.rfind('/') + 1), "project_top.app.StartFolder_test");
}
