// Near the sun loose rocks cross the playfield as scenery: how often they
// come by system, where they start and where they go.
#include <gtest/gtest.h>

#include "Asteroid.h"
#include "EnemyPlayTest.h"

namespace {

class AsteroidRainTest : public EnemyPlayTest {
protected:
    // Frames in which a rock came in.
    int rainIn(int frames) {
        int seen = 0;
        for (int i = 0; i < frames; ++i) {
            const int before = game->highEffects->getCount();
            run(1);
            seen += game->highEffects->getCount() > before ? 1 : 0;
        }
        return seen;
    }
};

TEST_F(AsteroidRainTest, RocksFallOnlyFromSystemEightOnAndMoreOftenNearerTheSun) {
    newGame();
    struct Case {
        int system;
        int low;
        int high;
    };
    // 2,000 frames: about 40, 60 and 80 rocks in systems 8, 9 and 10.
    for (const Case& c : {Case{0, 0, 0}, Case{7, 0, 0}, Case{8, 25, 55}, Case{9, 42, 80}, Case{10, 60, 100}}) {
        game->system = c.system;
        const int seen = rainIn(2000);
        EXPECT_GE(seen, c.low) << "system " << c.system;
        EXPECT_LE(seen, c.high) << "system " << c.system;
    }
}

TEST_F(AsteroidRainTest, EachRockStartsAboveAndLeftAndCrossesDownToTheRightOverTheShips) {
    newGame();
    game->system = 10;
    for (int frame = 0; frame < 400; ++frame) {
        const int before = game->highEffects->getCount();
        run(1);
        if (game->highEffects->getCount() <= before) continue;
        auto* rock = static_cast<Asteroid*>(game->highEffects->tail);
        EXPECT_EQ(rock->kind, 1);
        EXPECT_TRUE(rock->size == 4 || rock->size == 8) << rock->size;
        EXPECT_LE(rock->x, 0.0);
        EXPECT_LE(rock->y, -161.0);
        EXPECT_GT(rock->vx, 0.0);
        EXPECT_NEAR(rock->vx, rock->vy, 1e-9);
    }
    EXPECT_EQ(game->enemies->getCount(), 0) << "the rain is no enemy: it never holds a wave open";
}

}  // namespace
