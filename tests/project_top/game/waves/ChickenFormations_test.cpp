// The chicken line and the block of forty: where each chicken starts, where
// it is headed and what it carries.
#include "ChickenFormations.h"

#include <gtest/gtest.h>

#include "ChickenFreeForm.h"
#include "FormationTest.h"
#include "Zavudev.h"

namespace {

using ChickenFormationsTest = FormationTest;

TEST_F(ChickenFormationsTest, SystemZeroOpensWithOneChickenDroppingToTheMiddle) {
    build(0, 0);
    const auto chickens = all<ChickenFreeForm>(game->enemies);
    ASSERT_EQ(count(game->enemies), 1);
    ASSERT_EQ(chickens.size(), 1u);
    EXPECT_EQ(chickens[0]->x, 320.0);
    EXPECT_EQ(chickens[0]->y, -60.0);
    EXPECT_EQ(chickens[0]->eggChance, 125);
    EXPECT_EQ(chickens[0]->kind, 0);
    const auto queued = moves(chickens[0]);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->targetX, 320.0);
    EXPECT_EQ(queued[0]->targetY, 50.0);
    EXPECT_TRUE(queued[0]->autoStartHandle);
    EXPECT_EQ(queued[0]->endHandleX, 0.0);
    EXPECT_EQ(queued[0]->endHandleY, 0.0);
}

TEST_F(ChickenFormationsTest, TheLastSystemsLineIsElevenChickens53Apart) {
    build(10, 0);
    const auto chickens = all<ChickenFreeForm>(game->enemies);
    ASSERT_EQ(chickens.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(chickens[i]->x, 53.0 * (i + 1));
        EXPECT_EQ(chickens[i]->kind, i % 8);
        EXPECT_EQ(chickens[i]->eggChance, 250);
    }
}

}  // namespace
