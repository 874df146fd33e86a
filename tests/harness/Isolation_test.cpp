// The test runner gives every program a private working folder, HOME and
// application-data folder; this guards that promise, which every other test relies on.
#include <unistd.h>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

TEST(Harness, EachTestRunsInItsOwnTemporaryFolders) {
    const char* root = std::getenv("JOV_TEST_ROOT");
    ASSERT_NE(root, nullptr);
    const char* home = std::getenv("HOME");
    const char* appData = std::getenv("U3_APP_DATA_PATH");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(std::string(home), std::string(root) + "/home");
    EXPECT_EQ(std::string(appData), std::string(root) + "/appdata");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::string(cwd), std::string(root) + "/work");
}
