// Asteroids alone in a game: their flight, leaving, bouncing and splitting.
#include "Asteroid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EnemyPlayTest.h"
#include "Explosion.h"
#include "MathConstants.h"

namespace {

// Flies asteroids in a game started without players and checks velocities, edges and splitting by
// exact arithmetic. The tests spawn a rock, advance frames and then look at what is left in the
// enemy list. A rock marked for deletion stays in that list until a later frame, so the tests run
// a frame before counting survivors.
class AsteroidTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        play(0);
    }
};

TEST_F(AsteroidTest, StartValuesFollowSizeAndSpeedAndNoRockFliesLevel) {
    // Angle 0 would give a vertical speed of 0, but the rock gets 1 instead. The size sets the hit
    // points, 8 * 100, and the speed sets the score, 6 * 100.
    Asteroid level(100, 100, 0, 8, 0.0, 6.0, 0.0);
    EXPECT_EQ(level.vy, 1.0);
    EXPECT_EQ(level.vx, 6.0);
    EXPECT_EQ(level.hitPoints, 800);
    EXPECT_EQ(level.score, 600);
    Asteroid steep(100, 100, 1, 4, PI / 2, 3.5, 1.0);
    EXPECT_GE(steep.speed, 3.5);
    EXPECT_LT(steep.speed, 4.5);
    // The cast drops the fraction before multiplying, so a speed of 3.9 scores 300 and not 390.
    EXPECT_EQ(steep.score, 100 * static_cast<int>(steep.speed));
    EXPECT_NEAR(steep.vy, steep.speed, 1e-9);
}

TEST_F(AsteroidTest, ARockLeavesOnlyWhenMovingAwayBeyondThePlayfield) {
    // Both rocks are above the screen, but this one moves towards it and must be kept, while the
    // rising one is dropped in the second frame.
    auto* falling = spawn(new Asteroid(300, -100, 0, 4, PI / 2, 10.0, 0.0));
    auto* rising = spawn(new Asteroid(300, -35, 0, 4, -PI / 2, 10.0, 0.0));
    run(1);
    EXPECT_EQ(falling->y, -90.0) << "it comes in from above";
    EXPECT_EQ(rising->y, -45.0);
    run(1);
    const auto left = all<Asteroid>(game->enemies.get());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], falling);
    run(70);
    EXPECT_EQ(count(game->enemies.get()), 0) << "gone below the bottom";
}

TEST_F(AsteroidTest, ABouncingRockTurnsBackAtEveryEdge) {
    // At 45 degrees the rock moves about 14 pixels on each axis, so its first step ends near (644,
    // 484). The bounds below therefore leave room for overshooting an edge.
    auto* rock = spawn(new Asteroid(630, 470, 0, 4, PI / 4, 20.0, 0.0));
    rock->bBounce = true;
    for (int i = 0; i < 200; ++i) {
        run(1);
        ASSERT_EQ(count(game->enemies.get()), 1);
        EXPECT_GT(rock->x, -30.0);
        EXPECT_LT(rock->x, 670.0);
        EXPECT_GT(rock->y, -30.0);
        EXPECT_LT(rock->y, 510.0);
    }
}

TEST_F(AsteroidTest, SplittingMakesPiecesUntilTheSizeNoLongerExceedsTheStep) {
    auto* rock = spawn(new Asteroid(300, 200, 0, 9, PI / 2, 4.0, 0.0));
    rock->bBounce = true;
    rock->splitPieces = 3;
    rock->splitStep = 4;
    run(1);
    int destroyed = 0;
    // Kill every rock there is until none is left.
    for (int round = 0; round < 5 && count(game->enemies.get()) > 0; ++round) {
        for (Asteroid* piece : all<Asteroid>(game->enemies.get())) {
            // A rock already killed can still be in the list, and counting it again would spoil
            // the total.
            if (piece->bDeletePending) continue;
            EXPECT_TRUE(piece->bBounce);
            // A piece keeps at least 0.875 of its parent's speed. The bound is one factor looser
            // than needed: the first rock, at speed 4, is held to 3.5.
            EXPECT_GE(piece->speed, 0.875 * 4.0 * std::pow(0.875, round) - 1e-9);
            piece->dropChance[Enemy::DROP_POWERUP] = 0;
            piece->damage(100000, 0);
            ++destroyed;
        }
        run(1);
    }
    // Sizes go 9, 5, 1 and splitting stops at 1, which gives 1 + 3 + 9 = 13 rocks.
    EXPECT_EQ(destroyed, 13);
    EXPECT_EQ(count(game->enemies.get()), 0);

    // The size must exceed the step; a size-4 rock's sparks fly up to 2.5
    // pixels per frame, a size-8 one's up to 3.75.
    for (int size : {4, 8}) {
        auto* rock = spawn(new Asteroid(300, 200, 0, size, PI / 2, 4.0, 0.0));
        rock->splitPieces = 3;
        // Clears effects left by earlier kills, so that the one explosion found below belongs to
        // this rock.
        game->highEffects->deleteChildren();
        rock->damage(100 * size, 0);
        const auto explosions = all<Explosion>(game->highEffects.get());
        ASSERT_EQ(explosions.size(), 1u);
        double fastest = 0.0;
        for (int i = 0; i < explosions[0]->numSparcs; ++i) {
            fastest = std::max(fastest, std::hypot(explosions[0]->sparcs[i].vx, explosions[0]->sparcs[i].vy));
        }
        const double limit = (size + 4) * 5.0 / 16.0;
        EXPECT_LE(fastest, limit + 1e-9) << size;
        // The lower bound proves that the limit grows with size: sparks capped at 2.5 for both
        // sizes would fail at size 8, which needs more than 3.25.
        EXPECT_GT(fastest, limit - 0.5) << size;
        run(1);
    }
    EXPECT_EQ(all<Asteroid>(game->enemies.get()).size(), 3u) << "only the size-8 rock split";
}

}  // namespace
