/*
 * Registers objects under text keys and checks lookup in both directions, the log lines at start
 * and destruction, and the fatal exit on a duplicate or a missing required key. The manager does
 * not own what it is given: the fixture holds image and sound, and they outlive a destroyed
 * manager. The death tests run the failing call in a child process, so the parent's manager keeps
 * its contents.
 */
#include "ResourceManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "JovBase.h"
#include "TestEngine.h"

namespace {

class ResourceManagerTest : public TestEngine {
protected:
    ResourceManager resources;
    JovBase image, sound;
};

TEST_F(ResourceManagerTest, FindsByKeyAndByObject) {
    resources.addResource("bmp_chicken_0", &image);
    resources.addResource("bmp_chicken_0:1", &image);  // a second key for the same object
    resources.addResource("wav_chickenHit", &sound);
    EXPECT_EQ(resources.numResources, 3);
    // The second argument says whether the key is required: with true a missing key is fatal, with
    // false it gives null.
    EXPECT_EQ(resources.find("bmp_chicken_0", true), &image);
    EXPECT_EQ(resources.find("bmp_chicken_0:1", true), &image);
    EXPECT_EQ(resources.find("wav_chickenHit", false), &sound);
    EXPECT_EQ(resources.findName(&image), "bmp_chicken_0");  // the first key
    EXPECT_EQ(resources.findName(&sound), "wav_chickenHit");

    JovBase unregistered;
    EXPECT_EQ(resources.findName(&unregistered), "");
    EXPECT_EQ(resources.findName(nullptr), "");
    EXPECT_EQ(resources.find("BMP_CHICKEN_0", false), nullptr);  // keys are case-sensitive
}

TEST_F(ResourceManagerTest, MissingKeyIsNullAndSilentWhenOptional) {
    // Comparing the whole log before and after catches a line of any wording.
    const std::string before = logText();
    EXPECT_EQ(resources.find("musicMenu", false), nullptr);
    EXPECT_EQ(logText(), before);
}

TEST_F(ResourceManagerTest, LogsItsStartAndTheCountAndLeavesResourcesAlone) {
    {
        ResourceManager local;
        local.addResource("a", &image);
        local.addResource("b", &sound);
        local.addResource("c", &image);
    }
    EXPECT_EQ(jov()->objectRegistry.getCount(), 2);  // image and sound live on
    // Read after the inner block, so that the destructor of local has already written its line.
    const std::string log = logText();
    EXPECT_NE(log.find("\tResourceManager(): Starting...\n"), std::string::npos);
    // The count is of keys, not objects: image stands under both "a" and "c", so two objects make
    // three resources.
    EXPECT_NE(log.find("\t~ResourceManager(): Destroying 3 resources.\n"), std::string::npos);
}

using ResourceManagerDeathTest = ResourceManagerTest;

TEST_F(ResourceManagerDeathTest, DuplicateKeyIsFatalEvenForTheSameObject) {
    resources.addResource("key", &image);
    // The empty pattern accepts whatever the child prints; FatalMessagesName checks the wording.
    EXPECT_EXIT(resources.addResource("key", &image), testing::ExitedWithCode(255), "");
    EXPECT_EXIT(resources.addResource("key", &sound), testing::ExitedWithCode(255), "");
    EXPECT_EQ(resources.numResources, 1);  // the parent is untouched
}

TEST_F(ResourceManagerDeathTest, FatalMessagesName) {
    resources.addResource("key", &image);
    // Standard output goes to stderr in the child so the matcher sees it.
    const std::string duplicate =
        "\\*\\*\\* ERROR \\*\\*\\* Error: Assertion failed\\.\n Statement: map\\.find\\(key\\)==map\\.end\\(\\)\n "
        "Function: addResource\\(\\)\n";
    EXPECT_EXIT(
        {
            dup2(2, 1);
            resources.addResource("key", &image);
        },
        testing::ExitedWithCode(255), duplicate);
    // The pattern is a regular expression, so the asterisks, dots and parentheses of the message
    // are escaped.
    const std::string missing =
        "\\*\\*\\* ERROR \\*\\*\\* Error: Could not find resource 'musicMenu'\\.\n Function: find\\(\\)\n";
    EXPECT_EXIT(
        {
            dup2(2, 1);
            resources.find("musicMenu", true);
        },
        testing::ExitedWithCode(255), missing);
}

}  // namespace
