// The rock waves: the belt's one direction and its power-up, where the
// meteor showers start, and how far the big asteroid splits.
#include "AsteroidWaves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "Asteroid.h"
#include "FormationTest.h"
#include "MathConstants.h"

namespace {

using AsteroidWavesTest = FormationTest;

// Direction of flight in radians. Game y grows downward, so PI / 2 is straight down, PI / 4 down
// to the right and 3 * PI / 4 down to the left.
double heading(const Asteroid* rock) { return std::atan2(rock->vy, rock->vx); }

// Theta points from the field back to the start and lies between -7 * PI / 8 and -PI / 8, which is
// upward. The flight direction theta + PI thus lies between PI / 8 and 7 * PI / 8, inside the
// range of atan2, so the angles compare without wrapping. Theta is taken from the first rock and
// the other 39 must match it.
TEST_F(AsteroidWavesTest, TheBeltFliesInOneDirectionDrawnOncePerWave) {
    std::set<double> thetas;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::srand(seed);
        build(5, int(seed) % 10);
        const auto rocks = all<Asteroid>(game->enemies.get());
        ASSERT_EQ(rocks.size(), 40u);
        // The field starts 1120 pixels back along theta and flies along theta + pi.
        const double theta = heading(rocks[0]) - PI;
        EXPECT_GE(theta, -7 * PI / 8 - 1e-9);
        EXPECT_LE(theta, -PI / 8 + 1e-9);
        thetas.insert(theta);
        std::set<int> sizes;
        for (const Asteroid* rock : rocks) {
            EXPECT_NEAR(heading(rock), theta + PI, 1e-9);
            // Taking the 1120-pixel offset away again must give a spot on the 640 by 480 screen;
            // the small negative limit allows for rounding.
            const double fieldX = rock->x - 1120 * std::cos(theta);
            const double fieldY = rock->y - 1120 * std::sin(theta);
            EXPECT_TRUE(fieldX > -1e-6 && fieldX < 640 && fieldY > -1e-6 && fieldY < 480) << fieldX << "," << fieldY;
            EXPECT_EQ(rock->kind, 0);
            EXPECT_GE(rock->speed, 5.0);
            EXPECT_LT(rock->speed, 15.0);
            sizes.insert(rock->size);
        }
        EXPECT_EQ(sizes, (std::set<int>{4, 8}));
    }
    // Six seeds must give six directions, which shows that the angle is drawn anew for each wave.
    EXPECT_EQ(thetas.size(), 6u);
}

// A drop chance of 1 is the promise. The wave reads bMissileInGame while it is built, so the flag
// has to be set before the second build. That build also replaces the first one's rocks, or the
// last loop would meet their 1s.
TEST_F(AsteroidWavesTest, TheBeltPromisesAPowerUpOnlyUntilTheGamesFirstMissile) {
    build(5, 3);
    for (const Asteroid* rock : all<Asteroid>(game->enemies.get())) EXPECT_EQ(rock->dropChance[Enemy::DROP_POWERUP], 1);
    game->bMissileInGame = true;
    build(5, 4);
    for (const Asteroid* rock : all<Asteroid>(game->enemies.get())) EXPECT_GT(rock->dropChance[Enemy::DROP_POWERUP], 1);
}

// Rocks are listed in the order they were created, so an index tells which shower, size or group a
// rock belongs to.
TEST_F(AsteroidWavesTest, MeteorShowersStartAboveTheScreenAndHeadIntoIt) {
    // Rocks of the shower from the upper right come first small, then big.
    build(6, 3);
    auto rocks = all<Asteroid>(game->enemies.get());
    ASSERT_EQ(rocks.size(), 20u);
    for (size_t i = 0; i < rocks.size(); ++i) {
        EXPECT_EQ(rocks[i]->size, i < 15 ? 4 : 8);
        EXPECT_EQ(rocks[i]->kind, 1);
        EXPECT_TRUE(rocks[i]->x >= 640 && rocks[i]->x < 1280 && rocks[i]->y >= -640 && rocks[i]->y < -160);
        EXPECT_NEAR(heading(rocks[i]), 3 * PI / 4, 1e-9);
    }
    // Two showers straight down, the second 1000 pixels higher.
    build(4, 3);
    rocks = all<Asteroid>(game->enemies.get());
    ASSERT_EQ(rocks.size(), 30u);
    for (size_t i = 0; i < rocks.size(); ++i) {
        // Each shower fills a band 300 pixels high: the first from 0 up to -300, the second from
        // -1000 up to -1300.
        const double top = i < 15 ? 0 : -1000;
        EXPECT_TRUE(rocks[i]->y <= top && rocks[i]->y > top - 300) << i << ": " << rocks[i]->y;
        EXPECT_EQ(rocks[i]->kind, 0);
        EXPECT_NEAR(heading(rocks[i]), PI / 2, 1e-9);
        EXPECT_GE(rocks[i]->speed, 8.0);
        EXPECT_LT(rocks[i]->speed, 8.0 + 4 + 8);
    }
    // Crossfire: a rock from each half tilting inward, and a big one behind.
    build(8, 3);
    rocks = all<Asteroid>(game->enemies.get());
    ASSERT_EQ(rocks.size(), 24u);
    // Each group is three rocks in a row: left, right, big. The sizes add up to 16, as two rocks
    // of 4 and one of 8 do.
    for (size_t g = 0; g < 8; ++g) {
        const Asteroid* left = rocks[3 * g];
        const Asteroid* right = rocks[3 * g + 1];
        const Asteroid* big = rocks[3 * g + 2];
        EXPECT_LT(left->x, 320);
        EXPECT_GT(right->x, 320);
        EXPECT_TRUE(heading(left) > PI / 4 - 1e-9 && heading(left) <= PI / 2 + 1e-9);
        EXPECT_TRUE(heading(right) >= PI / 2 - 1e-9 && heading(right) < 3 * PI / 4 + 1e-9);
        EXPECT_EQ(left->size + right->size + big->size, 16);
        EXPECT_TRUE(big->y <= -500 && big->y > -1000);
        EXPECT_TRUE(heading(big) >= PI / 4 - 1e-9 && heading(big) < 3 * PI / 4 + 1e-9);
    }
}

// The rock counts include the first asteroid. They fit a rock that breaks into three at each
// level: 1 + 3 = 4, 1 + 3 + 9 = 13 and 1 + 3 + 9 + 27 = 40.
TEST_F(AsteroidWavesTest, TheBigAsteroidSplitsIntoAllItsPiecesByItsSystem) {
    const struct {
        int system;
        int size;
        int kind;
        int rocks;
    } cases[] = {{0, 8, 0, 4}, {2, 9, 0, 13}, {9, 12, 1, 13}, {10, 13, 1, 40}};
    for (const auto& c : cases) {
        build(c.system, 7);
        const auto first = all<Asteroid>(game->enemies.get());
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0]->size, c.size);
        EXPECT_EQ(first[0]->kind, c.kind);
        EXPECT_EQ(first[0]->y, -80.0);
        EXPECT_EQ(first[0]->speed, 6.0);
        EXPECT_TRUE(heading(first[0]) >= PI / 4 - 1e-9 && heading(first[0]) < 3 * PI / 4);
        run(1);
        int destroyed = 0;
        // The second condition ends the loop just past the expected count, so a rock that kept
        // splitting would fail the test instead of hanging it.
        while (count(game->enemies.get()) > 0 && destroyed <= c.rocks) {
            // The list is fetched once per pass; pieces that appear meanwhile are met in the next
            // pass, after run(1) has let the game clear the destroyed rocks.
            for (Asteroid* rock : all<Asteroid>(game->enemies.get())) {
                // A rock already marked for deletion must not be counted a second time.
                if (rock->bDeletePending) continue;
                EXPECT_TRUE(rock->bBounce) << "pieces bounce too";
                rock->damage(100000, 0);
                ++destroyed;
            }
            run(1);
        }
        EXPECT_EQ(destroyed, c.rocks) << "system " << c.system;
        // What the destroyed rocks dropped must not carry over into the next system's case.
        game->bonuses->deleteChildren();
    }
}

}  // namespace
