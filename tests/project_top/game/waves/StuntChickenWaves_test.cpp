// The stunt chicken waves: attack runs, berserk chickens, the crossing
// flock, the zigzag run and the scattered drop.
#include "StuntChickenWaves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "ChickenBerserk.h"
#include "ChickenEgg.h"
#include "ChickenFreeForm360.h"
#include "ChickenUmbrella.h"
#include "FormationTest.h"
#include "MathConstants.h"

namespace {

using StuntChickenWavesTest = FormationTest;

// The seconds of the first wait an enemy was given.
double firstWait(const Navigator* enemy) {
    const auto* head = static_cast<const NavigatorScript*>(enemy->waypoints.head);
    // The -1 covers both an empty queue and one that starts with something other than a wait. No
    // expected wait is negative, so an enemy due at 0 seconds must still have an explicit wait of
    // zero at its head.
    return head != nullptr && head->kind == NavigatorScript::KIND_WAIT ? head->duration : -1.0;
}

// The list is read as consecutive groups of five, the lead first, so chickens[5 * g + k] is member
// k of group g. The checks depend on the order in which the wave adds its chickens.
TEST_F(StuntChickenWavesTest, AttackRunGroupsConvergeOnTheirColumnLastGroupFirst) {
    const struct {
        int system;
        int groups;
    } cases[] = {{1, 6}, {6, 7}};
    for (const auto& c : cases) {
        build(c.system, 6);
        const auto chickens = all<ChickenFreeForm360>(game->enemies.get());
        ASSERT_EQ(chickens.size(), 5u * c.groups);
        for (int g = 0; g < c.groups; ++g) {
            SCOPED_TRACE(testing::Message() << "system " << c.system << " group " << g);
            const ChickenFreeForm360* lead = chickens[5 * g];
            EXPECT_EQ(lead->y, -240.0);
            // The test knows only the range of the column, so it takes the value from the lead,
            // whose offset is 0, and measures the other four against it.
            const double column = lead->x;
            EXPECT_GE(column, 100.0);
            EXPECT_LT(column, 540.0);
            // Where each of the five comes from and which column it dives down.
            const double offsets[5] = {0, -50, 50, -25, 25};
            // Height of the first target. The second lies 490 lower at the same x, so the dives
            // end at 640 or 590, both below the 480 high screen.
            const double turnY[5] = {150, 150, 150, 100, 100};
            for (int k = 0; k < 5; ++k) {
                const ChickenFreeForm360* chicken = chickens[5 * g + k];
                // With six groups, group 0 waits 2 * 5 = 10 seconds and group 5 waits 0, so the
                // groups leave in reverse list order, two seconds apart.
                EXPECT_EQ(firstWait(chicken), 2.0 * (c.groups - 1 - g));
                EXPECT_EQ(chicken->eggChance, 200);
                EXPECT_FALSE(chicken->constantSpeed);
                const auto queued = moves(chicken);
                ASSERT_EQ(queued.size(), 2u);
                EXPECT_EQ(queued[0]->targetX, column + offsets[k]);
                EXPECT_EQ(queued[0]->targetY, turnY[k]);
                EXPECT_EQ(queued[1]->targetX, column + offsets[k]);
                EXPECT_EQ(queued[1]->targetY, turnY[k] + 490);
            }
            // The two from below swing up from under the screen.
            EXPECT_EQ(moves(chickens[5 * g + 1])[0]->startHandleY, -640.0);
            // This start is fixed at the right side and does not move with the column.
            EXPECT_EQ(chickens[5 * g + 2]->x, 610.0);
        }
    }
}

TEST_F(StuntChickenWavesTest, TheCrossingFlockStartsOffScreenAndCrossesWithinFortyFiveDegreesOfLevel) {
    std::set<bool> directions;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        // Odd and even seeds pick the system while seed % 3 picks the stage, so the twelve seeds
        // go through all six pairs of system and stage twice.
        const int system = seed % 2 == 0 ? 3 : 8;
        build(system, 4 + int(seed % 3));
        const auto flock = all<ChickenFreeForm360>(game->enemies.get());
        ASSERT_EQ(flock.size(), 16u);
        const auto crossing = moves(flock[0])[0];
        // Dividing the first chicken's path by 1280 should leave a unit vector. The hypot check
        // below therefore also proves the path is 1280 long, and cx and cy then serve as the
        // direction for the whole flock.
        const double cx = (crossing->targetX - flock[0]->x) / 1280;
        const double cy = (crossing->targetY - flock[0]->y) / 1280;
        EXPECT_NEAR(std::hypot(cx, cy), 1.0, 1e-9);
        EXPECT_GE(std::fabs(cx), std::fabs(cy) - 1e-9) << "within 45 degrees of level";
        // The set holds at most true and false, so its size reaches 2 only if some seeds send the
        // flock right and others left.
        directions.insert(cx > 0);
        for (const ChickenFreeForm360* chicken : flock) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // Even at 45 degrees this holds: the flock's centre is then about 452 to the side of
            // 320, at x = -132 when flying right, and a scatter of under 100 still leaves every
            // chicken left of 0.
            EXPECT_TRUE(chicken->x < 0 || chicken->x > 640) << chicken->x;
            // The flock gathers around a point 640 back along its direction from (320, 150).
            // Flying level to the right, that is (-320, 150), with each chicken up to 100 away on
            // either axis.
            const double dx = chicken->x - (320 - 640 * cx);
            const double dy = chicken->y - (150 - 640 * cy);
            EXPECT_TRUE(dx >= -100 && dx < 100 && dy >= -100 && dy < 100) << dx << "," << dy;
            const auto queued = moves(chicken);
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_NEAR(queued[0]->targetX - chicken->x, 1280 * cx, 1e-9) << "one direction for the flock";
            EXPECT_NEAR(queued[0]->targetY - chicken->y, 1280 * cy, 1e-9);
            EXPECT_TRUE(chicken->bLeaveScreen);
            EXPECT_TRUE(chicken->constantSpeed);
            EXPECT_GE(chicken->speed, 2.0);
            // The division is between integers: system 3 allows speeds up to 2 + 1 + 2 = 5, system
            // 8 up to 2 + 2 + 2 = 6.
            EXPECT_LE(chicken->speed, 2.0 + system / 3 + 2);
            EXPECT_EQ(chicken->eggChance, 100);
        }
    }
    EXPECT_EQ(directions.size(), 2u) << "the flock crosses both ways";
}

TEST_F(StuntChickenWavesTest, AChickenThatMayLeaveGoesOnceBeyondThePlayfieldMovingAway) {
    const struct {
        double x, y, toX, toY;
        bool leave;
        bool gone;
    } cases[] = {
        {700, 150, 1400, 150, true, true},    // beyond the right, moving right
        {300, 530, 300, 1200, true, true},    // below, moving down
        {-60, 150, -800, 150, true, true},    // beyond the left, moving left
        {300, -60, 300, -800, true, true},    // above, moving up
        {-200, 150, 600, 150, true, false},   // coming in from the left
        {700, 150, 1400, 150, false, false},  // not allowed to leave
    };
    play(0);
    for (const auto& c : cases) {
        auto* chicken = spawn(new ChickenFreeForm360(c.x, c.y, 0.0));
        chicken->bLeaveScreen = c.leave;
        // The distant target sets the direction of travel, which decides between the cases: one
        // chicken at x = -200 is outside too, but heads inward and has to stay.
        chicken->addMove(c.toX, c.toY, Navigator::AUTO_HANDLE, Navigator::AUTO_HANDLE, 0, 0, 0);
        run(4);
        EXPECT_EQ(count(game->enemies.get()), c.gone ? 0 : 1) << c.x << "," << c.y << " -> " << c.toX << "," << c.toY;
        // Clears a chicken that stayed, which would otherwise be counted in the next case.
        game->enemies->deleteChildren();
    }
}

TEST_F(StuntChickenWavesTest, BerserkChickensFlyInFromTheUpperHalfOfAFarCircle) {
    // The slots are those of the first and last chicken in list order. At stage 6 the first sits
    // 60 to the right of (320, 140) and the last on a circle of radius 110 at 315 degrees, about
    // (397.8, 62.2).
    const struct {
        int stage;
        std::pair<double, double> firstSlot;
        std::pair<double, double> lastSlot;
    } cases[] = {
        {4, {245, 60}, {395, 180}},
        {5, {220, 60}, {320, 220}},
        {6, {380, 140}, {320 + 110 * std::cos(7 * PI / 4), 140 + 110 * std::sin(7 * PI / 4)}},
    };
    for (const auto& c : cases) {
        build(7, c.stage);
        const auto chickens = all<ChickenBerserk>(game->enemies.get());
        ASSERT_FALSE(chickens.empty());
        // position holds the slot the chicken is bound for, while x and y hold where it starts;
        // the loop below checks the start.
        EXPECT_EQ(chickens.front()->position.x, c.firstSlot.first);
        EXPECT_EQ(chickens.front()->position.y, c.firstSlot.second);
        EXPECT_NEAR(chickens.back()->position.x, c.lastSlot.first, 1e-9);
        EXPECT_NEAR(chickens.back()->position.y, c.lastSlot.second, 1e-9);
        for (const ChickenBerserk* chicken : chickens) {
            // The corners of the 640 x 480 screen are 400 from its centre, so a start at least 460
            // away is out of sight in any direction.
            const double d = std::hypot(chicken->x - 320, chicken->y - 240);
            EXPECT_GE(d, 460 - 1e-9) << "stage " << c.stage;
            EXPECT_LT(d, 700.0);
            EXPECT_LE(chicken->y, 240.0);
            EXPECT_LT(chicken->kind, 8);
            EXPECT_EQ(chicken->eggChance, 200);
            EXPECT_EQ(chicken->waypoints.head, nullptr) << "it heads straight for its slot";
        }
    }
}

TEST_F(StuntChickenWavesTest, ZigzagRunsTurnAtBothEdgesDownTheScreen) {
    const struct {
        int system;
        int chickens;
        int eggChance;
    } cases[] = {{2, 10, 125}, {4, 16, 100}, {9, 16, 100}};
    // The targets swing between x = 590 and x = 50 while going down, and the last one, at y = 520,
    // is below the screen.
    const double turns[5][2] = {{590, 100}, {50, 200}, {590, 300}, {50, 400}, {590, 520}};
    for (const auto& c : cases) {
        build(c.system, 5);
        const auto chickens = all<ChickenFreeForm360>(game->enemies.get());
        ASSERT_EQ(chickens.size(), size_t(c.chickens));
        for (int i = 0; i < c.chickens; ++i) {
            SCOPED_TRACE(testing::Message() << "system " << c.system << " chicken " << i);
            EXPECT_EQ(chickens[i]->x, -20.0);
            EXPECT_EQ(chickens[i]->y, -20.0);
            // All start from the same point at the same speed, so the wait alone spaces them out:
            // the sixteenth leaves after 7.5 seconds.
            EXPECT_EQ(firstWait(chickens[i]), 0.5 * i);
            EXPECT_EQ(chickens[i]->speed, 10.0);
            EXPECT_TRUE(chickens[i]->constantSpeed);
            EXPECT_EQ(chickens[i]->eggChance, c.eggChance);
            const auto queued = moves(chickens[i]);
            ASSERT_EQ(queued.size(), 5u);
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(queued[k]->targetX, turns[k][0]);
                EXPECT_EQ(queued[k]->targetY, turns[k][1]);
                EXPECT_EQ(queued[k]->endHandleY, 50.0);
                // Only the first move carries a start handle of its own; the later ones have
                // theirs worked out automatically.
                EXPECT_EQ(queued[k]->autoStartHandle, k > 0);
            }
        }
    }
}

TEST_F(StuntChickenWavesTest, ScatteredChickensDropToRandomPointsAtRandomTimes) {
    for (const int system : {4, 9}) {
        // Stage 5 is left out because these two systems fly the zigzag run there.
        for (const int stage : {4, 6}) {
            build(system, stage);
            const auto chickens = all<ChickenFreeForm360>(game->enemies.get());
            ASSERT_EQ(chickens.size(), 12u);
            std::set<double> waits;
            for (const ChickenFreeForm360* chicken : chickens) {
                EXPECT_EQ(chicken->y, -50.0);
                EXPECT_GE(chicken->x, 20.0);
                EXPECT_LT(chicken->x, 620.0);
                const double wait = firstWait(chicken);
                EXPECT_GE(wait, 0.0);
                EXPECT_LT(wait, 6.0);
                waits.insert(wait);
                EXPECT_GE(chicken->speed, 2.0);
                // Integer division again: the limit is 5 for system 4 and 6 for system 9.
                EXPECT_LE(chicken->speed, 2.0 + system / 4 + 2);
                const auto queued = moves(chicken);
                ASSERT_EQ(queued.size(), 1u);
                EXPECT_EQ(queued[0]->targetX, chicken->x) << "straight down";
                EXPECT_GE(queued[0]->targetY, 50.0);
                EXPECT_LT(queued[0]->targetY, 150.0);
            }
            // The waits are random, so the test asks only for more than six different values among
            // the twelve chickens.
            EXPECT_GT(waits.size(), 6u) << "they do not all drop at once";
        }
    }
}

TEST_F(StuntChickenWavesTest, UmbrellasFloatDownInArcsScatteredOrASpiral) {
    build(10, 4);
    auto umbrellas = all<ChickenUmbrella>(game->enemies.get());
    ASSERT_EQ(umbrellas.size(), 21u);
    for (int n = 0; n < 21; ++n) {
        // Seven umbrellas to an arc, from 22.5 to 157.5 degrees, and each further arc 200 higher.
        // Umbrella 3 is at 90 degrees, so at (320, -20); umbrella 10 has the same angle and is at
        // (320, -220).
        const double a = (n % 7 + 1) * PI / 8;
        EXPECT_NEAR(umbrellas[n]->x, 320 + 300 * std::cos(a), 1e-9);
        EXPECT_NEAR(umbrellas[n]->y, -120 - 200 * (n / 7) + 100 * std::sin(a), 1e-9);
        EXPECT_EQ(umbrellas[n]->eggChance, 300);
    }
    build(0, 5);
    for (const ChickenUmbrella* umbrella : all<ChickenUmbrella>(game->enemies.get())) {
        EXPECT_TRUE(umbrella->x >= 20 && umbrella->x < 620 && umbrella->y <= -20 && umbrella->y > -500);
        EXPECT_EQ(umbrella->eggChance, 200);
    }
    build(0, 6);
    umbrellas = all<ChickenUmbrella>(game->enemies.get());
    ASSERT_EQ(umbrellas.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        // Twelve umbrellas make one turn, of which only the x swing is used, while y climbs by 40
        // each time. Umbrella 12 is back at the x of umbrella 0, but at y = -500.
        EXPECT_NEAR(umbrellas[i]->x, 320 + 270 * std::cos(2 * PI * i / 12), 1e-9);
        EXPECT_EQ(umbrellas[i]->y, -20.0 - 40 * i);
    }
}

TEST_F(StuntChickenWavesTest, EggWavesFallFromTwoBandsAboveTheScreen) {
    const struct {
        int stage;
        double top;
        int eggChance;
    } cases[] = {{4, -20, 200}, {6, -480, 125}};
    for (const auto& c : cases) {
        build(2, c.stage);
        for (const ChickenEgg* egg : all<ChickenEgg>(game->enemies.get())) {
            EXPECT_TRUE(egg->x >= 20 && egg->x < 620) << egg->x;
            // Each band is 960 high and ends at top: stage 4 fills -980 to -20 and stage 6 fills
            // -1440 to -480, so the later wave takes longer to appear.
            EXPECT_TRUE(egg->y <= c.top && egg->y > c.top - 960) << egg->y;
            EXPECT_TRUE(egg->speed == 3.0 || egg->speed == 4.0) << egg->speed;
            EXPECT_EQ(egg->eggChance, c.eggChance);
        }
    }
}

}  // namespace
