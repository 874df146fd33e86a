// The counter that walks between two limits, and its random start.
#include "PingPongCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Steps a counter between two inclusive limits and checks the values it returns, first with a
// given start and direction, then with random ones. Arguments are the minimum, maximum, start and
// direction. Equal limits hold the value still, and each limit appears once per bounce.
TEST(PingPongCounter, BouncesBetweenItsLimits) {
    PingPongCounter counter(0, 3, 0, 1);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(counter.step());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2}));

    PingPongCounter flat(4, 4, 4, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(flat.step(), 4);

    // A limit rewritten under the value: it turns and is clamped.
    PingPongCounter sway(0, 10, 9, 1);
    sway.max = 5;
    // From 9 going up, the value is past the new maximum of 5, so it is clamped to 5 and turned;
    // the next step gives 4.
    EXPECT_EQ(sway.step(), 5);
    EXPECT_EQ(sway.step(), 4);
}

TEST(PingPongCounter, RandomStartIsDrawnBeforeTheRandomDirection) {
    std::set<int> starts, directions;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        // The expected values repeat the draws in order, start first: 3 + (0 to 11) gives 3 to 14.
        // Swapping the two draws would change both results for the same seed.
        const int start = 3 + std::rand() % (15 - 3);
        const int direction = 2 * (std::rand() % 2) - 1;

        std::srand(seed);
        PingPongCounter built(3, 15, -1, 0);
        EXPECT_EQ(built.value, start);
        EXPECT_EQ(built.direction, direction);

        std::srand(seed);
        // A given start and direction must use up no random numbers, or init() would draw from a
        // later point than the constructor did.
        PingPongCounter later(0, 1, 0, 1);
        later.init(3, 15, -1, 0);
        EXPECT_EQ(later.value, built.value) << "init and the constructor agree";
        EXPECT_EQ(later.direction, built.direction);

        starts.insert(built.value);
        directions.insert(built.direction);
    }
    EXPECT_EQ(*starts.begin(), 3);
    EXPECT_EQ(*starts.rbegin(), 14) << "the start never reaches max";
    EXPECT_EQ(directions, (std::set<int>{-1, 1}));
}

}  // namespace
