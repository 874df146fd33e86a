// The bonus stage, its consolation after a missile, and who the boss of
// each system is and where it enters.
#include "BossWaves.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ChickenBoss.h"
#include "ChickenSarge.h"
#include "FlyingSaucer.h"
#include "FormationTest.h"
#include "Messenger.h"
#include "MotherEgg.h"

namespace {

using BossWavesTest = FormationTest;

// The saucer starts 50 pixels left of the screen at a height that varies within 100 pixels. The
// empty lower line tells this outcome from the consolation, which writes there.
TEST_F(BossWavesTest, TheBonusStageSendsTheSaucerInFromTheLeft) {
    build(3, 8);
    const auto saucers = all<FlyingSaucer>(game->enemies.get());
    ASSERT_EQ(saucers.size(), 1u);
    EXPECT_EQ(saucers[0]->x, -50.0);
    EXPECT_GE(saucers[0]->y, 50.0);
    EXPECT_LT(saucers[0]->y, 150.0);
    EXPECT_TRUE(game->lowerLine->text.empty());
}

// The flag is set once and holds for all the builds below. The line is drawn at random, so twenty
// seeds are used to make all three texts turn up; the final comparison fails if one never does,
// and the check in the loop catches any other text.
TEST_F(BossWavesTest, AfterAMissileInTheSystemTheBonusStageOnlyConsoles) {
    game->bMissileInSystem = true;
    const std::set<std::string> consolations = {"sorry, no bonus!", "hmm, nothing here", "close, but no cigar"};
    std::set<std::string> shown;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        build(int(seed) % 5, 8);
        EXPECT_EQ(count(game->enemies.get()), 0);
        const std::string line = game->lowerLine->text.c_str();
        EXPECT_EQ(consolations.count(line), 1u) << line;
        shown.insert(line);
        // No frame runs between the build and this check, so the full two seconds are still left.
        EXPECT_EQ(game->lowerLine->timeLeft, 2.0);
        EXPECT_EQ(game->lowerLine->blinkPeriod, 4);
    }
    EXPECT_EQ(shown, consolations);
}

// Bosses of one kind divide the width evenly, with the step cut to whole pixels before it is
// multiplied: two use 640 / 3 = 213 and so stand at 213 and 426, three use 160 and four use 128.
TEST_F(BossWavesTest, EachSystemsBossesEnterAtTheirPlaces) {
    const struct {
        int system;
        std::vector<double> sarges;
        std::vector<double> bosses;
        bool motherShip;
    } cases[] = {
        {0, {320}, {}, false},           {1, {}, {320}, false},
        {2, {213, 426}, {}, false},      {3, {}, {}, true},
        {4, {160, 320, 480}, {}, false}, {6, {}, {}, true},
        {7, {}, {213, 426}, false},      {8, {128, 256, 384, 512}, {}, false},
        {9, {}, {160, 320, 480}, false}, {10, {}, {}, true},
    };
    for (const auto& c : cases) {
        build(c.system, 9);
        SCOPED_TRACE(testing::Message() << "system " << c.system);
        std::vector<double> sarges;
        // Positions are gathered in creation order, which must run from left to right to match the
        // table.
        for (const ChickenSarge* sarge : all<ChickenSarge>(game->enemies.get())) {
            sarges.push_back(sarge->x);
            EXPECT_EQ(sarge->y, -60.0);
        }
        std::vector<double> bosses;
        for (const ChickenBoss* boss : all<ChickenBoss>(game->enemies.get())) {
            bosses.push_back(boss->x);
            EXPECT_EQ(boss->y, -100.0);
        }
        EXPECT_EQ(sarges, c.sarges);
        EXPECT_EQ(bosses, c.bosses);
        EXPECT_EQ(all<MotherEgg>(game->enemies.get()).size(), c.motherShip ? 1u : 0u);
        // The total rules out any enemy of a type that was not looked for above.
        EXPECT_EQ(count(game->enemies.get()), int(c.sarges.size() + c.bosses.size()) + (c.motherShip ? 1 : 0));
    }
}

}  // namespace
