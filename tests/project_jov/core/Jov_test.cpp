/*
 * Checks what a bare engine from ScopedEngine contains, and the order in which its registry links
 * objects. Both tests reach the engine through get(); the first also ties its lifetime to the
 * global theJov. The second counts on a new engine's registry being empty, which the first
 * establishes.
 */
#include "Jov.h"

#include <gtest/gtest.h>

#include <regex>

#include "ErrorManager.h"
#include "JovBase.h"
#include "Logger.h"
#include "TestEngine.h"

namespace {

TEST(Jov, BareEngineHasItsCoreServicesAndStartValues) {
    {
        testsupport::ScopedEngine engine;
        Jov* jov = engine.get();
        EXPECT_EQ(theJov, jov);
        ASSERT_NE(jov->logger, nullptr);
        ASSERT_NE(jov->errorManager, nullptr);
        EXPECT_EQ(jov->getRuntimeClass(), Jov::staticRuntimeClass());
        EXPECT_EQ(jov->getRuntimeClass()->name, "Jov");
        EXPECT_EQ(jov->errorManager->getRuntimeClass()->name, "ErrorManager");

        // Nothing of SDL video or the devices.
        EXPECT_EQ(jov->input, nullptr);
        EXPECT_EQ(jov->graphics, nullptr);
        EXPECT_EQ(jov->audio, nullptr);
        EXPECT_EQ(jov->network, nullptr);
        EXPECT_EQ(jov->fileManager, nullptr);
        EXPECT_EQ(jov->resourceManager, nullptr);
        EXPECT_EQ(jov->config, nullptr);

        EXPECT_EQ(jov->jovMode, Jov::MODE_OK);
        EXPECT_EQ(jov->defaultLanguage, -1);
        EXPECT_TRUE(jov->bHasFocus);
        EXPECT_FALSE(jov->bShuttingDown);
        EXPECT_DOUBLE_EQ(jov->hardwareMouseScaling, 1.0);
        EXPECT_EQ(jov->frameCount, 0);
        EXPECT_EQ(jov->fpsHistory[Jov::FPS_HISTORY_SIZE - 1], 0);
        EXPECT_EQ(jov->currentContext, nullptr);
        // The logger and error manager already exist here, so they are not counted as registered
        // objects.
        EXPECT_EQ(jov->objectRegistry.getCount(), 0);

        // The prefix is a bare tab or, for example, "+15" and a tab, because the milliseconds
        // since the previous line vary between runs.
        EXPECT_TRUE(std::regex_search(engine.logText(),
                                      std::regex("\n(\t|\\+[0-9]+\t)ErrorManager\\(\\): Starting\\.\\.\\.\n")));
    }
    // Leaving the block destroyed the engine, which must also reset the global pointer.
    EXPECT_EQ(theJov, nullptr);
}

TEST(Jov, RegistryListsLiveObjectsInCreationOrder) {
    testsupport::ScopedEngine engine;
    JovBase a, b, c;
    const BasicLink* node = engine.get()->objectRegistry.head;
    for (JovBase* expected : {&a, &b, &c}) {
        // A list that is too short stops the test here, before the null node is dereferenced.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(static_cast<const OwnerLink*>(node)->object, expected);
        node = node->next;
    }
    EXPECT_EQ(node, nullptr);
}

}  // namespace
