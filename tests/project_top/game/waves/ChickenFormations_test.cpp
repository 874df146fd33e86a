// The chicken line and the block of forty: where each chicken starts, where
// it is headed and what it carries.
#include "ChickenFormations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ChickenFreeForm.h"
#include "FormationTest.h"
#include "Zavudev.h"

namespace {

using ChickenFormationsTest = FormationTest;

// The chicken waits 60 pixels above the screen with a single queued move straight down to y = 50.
// Both the total and the typed list are checked, so no other enemy can be present.
TEST_F(ChickenFormationsTest, SystemZeroOpensWithOneChickenDroppingToTheMiddle) {
    build(0, 0);
    const auto chickens = all<ChickenFreeForm>(game->enemies.get());
    ASSERT_EQ(count(game->enemies.get()), 1);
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

// The spacing is 640 / (11 + 1) cut to 53, which puts the last chicken at 583. Kinds repeat after
// eight, so chicken 8 has kind 0 again.
TEST_F(ChickenFormationsTest, TheLastSystemsLineIsElevenChickens53Apart) {
    build(10, 0);
    const auto chickens = all<ChickenFreeForm>(game->enemies.get());
    ASSERT_EQ(chickens.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(chickens[i]->x, 53.0 * (i + 1));
        EXPECT_EQ(chickens[i]->kind, i % 8);
        EXPECT_EQ(chickens[i]->eggChance, 250);
    }
}

}  // namespace

namespace {

// One chicken of a block as the wave leaves it: slot, start, delay, entry.
struct BlockChicken {
    double homeX, homeY;
    double startX, startY;
    double delay;
    // When false the chicken has no queued move, and moveX and moveY are placeholders that no
    // check reads.
    bool entryMove;
    double moveX, moveY;
};

// Two samples pin down a whole block: the first chicken fixes the corner, and the second shows the
// step between slots, the direction of its row and the delay from row to row.
struct BlockCase {
    int system;
    BlockChicken first;      // row 0, chicken 0
    BlockChicken secondRow;  // row 1, chicken 1
};

// Slots are 60 apart along a row, from x = 50 to 470, and rows are 40 apart from y = 60. Rows may
// be filled from either end, so chicken 0 is at 470 in some blocks and at 50 in others. The
// spreads are measured from x = 320: slot 50 is 270 to the left, so twice as wide starts at 320 -
// 540 = -220 and four times as wide at 320 - 1080 = -760.
const BlockCase BLOCKS[] = {
    // Rows come down the edges, then run along to their slots.
    {0, {470, 60, 40, -50, 0.0, true, 40, 60}, {110, 100, 600, -50, 1.2, true, 600, 100}},
    // Rows drop in from above spread twice as wide, last row first.
    {1, {50, 60, -220, -50, 5.0, false, 0, 0}, {410, 100, 500, -50, 4.15, false, 0, 0}},
    // All converge at once from a frame four times as wide.
    {2, {50, 60, -760, -540, 0.0, false, 0, 0}, {110, 100, -520, -420, 0.0, false, 0, 0}},
    // Rows rise from below, last row first.
    {3, {470, 60, 40, 530, 5.0, true, 40, 60}, {110, 100, 600, 530, 4.2, true, 600, 100}},
    // Rows enter at the sides at mid-height.
    {4, {470, 60, -50, 240, 0.0, true, 470, 240}, {110, 100, 690, 240, 1.2, true, 110, 240}},
};

// Checks a chicken just after the build, before any frame has run. x, y and position must already
// agree then, without waiting for an update.
void expectChicken(const Zavudev* chicken, const BlockChicken& want, const std::vector<const NavigatorScript*>& queued,
                   int system) {
    SCOPED_TRACE(testing::Message() << "system " << system << ", slot " << want.homeX << "," << want.homeY);
    EXPECT_EQ(chicken->homeX, want.homeX);
    EXPECT_EQ(chicken->homeY, want.homeY);
    EXPECT_EQ(chicken->x, want.startX);
    EXPECT_EQ(chicken->y, want.startY);
    EXPECT_EQ(chicken->position.x, want.startX);
    EXPECT_EQ(chicken->position.y, want.startY);
    EXPECT_EQ(chicken->state, unsigned(Zavudev::STATE_WAITING));
    EXPECT_NEAR(chicken->stateLeft, want.delay, 0.002);
    EXPECT_FALSE(chicken->constantSpeed);
    // A failed ASSERT leaves only this helper, which is enough to keep queued[0] from being read
    // on an empty list; the caller goes on with its next chicken.
    ASSERT_EQ(queued.size(), want.entryMove ? 1u : 0u);
    if (want.entryMove) {
        EXPECT_EQ(queued[0]->targetX, want.moveX);
        EXPECT_EQ(queued[0]->targetY, want.moveY);
        EXPECT_TRUE(queued[0]->autoStartHandle && queued[0]->autoEndHandle);
    }
}

TEST_F(ChickenFormationsTest, EachSystemsBlockStartsWhereItsEntryBegins) {
    for (const BlockCase& block : BLOCKS) {
        // The entry repeats six systems later, so system 6 is held to the row of system 0 and
        // system 10 to that of system 4.
        for (const int system : {block.system, block.system + 6}) {
            if (system == 5 + 6) continue;
            build(system, 1);
            const auto chickens = all<Zavudev>(game->enemies.get());
            ASSERT_EQ(chickens.size(), 40u);
            expectChicken(chickens[0], block.first, moves(chickens[0]), system);
            // With eight chickens to a row, row 1, chicken 1 is index 1 * 8 + 1 = 9.
            expectChicken(chickens[9], block.secondRow, moves(chickens[9]), system);
            if (block.system == 2) {
                EXPECT_EQ(chickens[0]->endHandle.x, 0.0);
                EXPECT_EQ(chickens[0]->endHandle.y, 250.0) << "the converging block swoops in from above";
            }
        }
    }
}

// The kind follows the place in the row, modulo the number of kinds. With four kinds a row reads
// 0, 1, 2, 3, 0, 1, 2, 3; system 10 shows that the number stops at eight.
TEST_F(ChickenFormationsTest, TheKindsOfARowRunThroughTheSystemsKinds) {
    const struct {
        int system;
        int kinds;
    } cases[] = {{0, 1}, {3, 4}, {7, 8}, {10, 8}};
    for (const auto& c : cases) {
        build(c.system, 2);
        const auto chickens = all<Zavudev>(game->enemies.get());
        ASSERT_EQ(chickens.size(), 40u);
        for (int n = 0; n < 40; ++n) EXPECT_EQ(chickens[n]->kind, (n % 8) % c.kinds) << "system " << c.system;
    }
}

// The two builds use different seeds on purpose: any random draw in the layout would make the
// lists differ. Exact comparison of doubles works because both builds must do the same arithmetic.
TEST_F(ChickenFormationsTest, StagesOneAndTwoBuildTheSameBlockWhateverTheSeed) {
    for (int system = 0; system <= 10; ++system) {
        // System 5 sends its rock belt at these stages, so both lists would be empty and equal
        // without proving anything.
        if (system == 5) continue;
        std::srand(11);
        build(system, 1);
        std::vector<std::vector<double>> first;
        for (const Zavudev* c : all<Zavudev>(game->enemies.get())) {
            first.push_back({c->homeX, c->homeY, c->x, c->y, c->stateLeft, double(c->kind), c->endHandle.y});
        }
        std::srand(4242);
        build(system, 2);
        std::vector<std::vector<double>> second;
        for (const Zavudev* c : all<Zavudev>(game->enemies.get())) {
            second.push_back({c->homeX, c->homeY, c->x, c->y, c->stateLeft, double(c->kind), c->endHandle.y});
        }
        EXPECT_EQ(first, second) << "system " << system;
    }
}

TEST_F(ChickenFormationsTest, EveryBlockSettlesIntoItsSlots) {
    play(0);  // no fighter in the way to ram
    for (int system = 0; system <= 4; ++system) {
        build(system, 1);
        // The frames must cover the longest start delay, 5.0 in the table above, and the flight
        // that follows it.
        run(400);
        const auto chickens = all<Zavudev>(game->enemies.get());
        ASSERT_EQ(chickens.size(), 40u) << "system " << system;
        for (const Zavudev* c : chickens) {
            // A chicken that is neither waiting nor flying in has finished its entry; the slot in
            // the message names the one that got stuck.
            EXPECT_NE(c->state, unsigned(Zavudev::STATE_WAITING)) << "system " << system;
            EXPECT_NE(c->state, unsigned(Zavudev::STATE_FLY_IN))
                << "system " << system << " slot " << c->homeX << "," << c->homeY;
        }
    }
}

}  // namespace
