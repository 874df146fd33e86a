/*
 * Pins each body's x, rising from -1630 to the Sun at 320.
 */
#include "SolarSystemBodies.h"

#include <gtest/gtest.h>

TEST(SolarSystemBodies, LogSpacedFromPlutoWithTheSunInTheMiddleOfTheView) {
    const int expected[SolarSystemBodies::COUNT] = {-1630, -1498, -1282, -955, -692, -473, -238, -126, -36, 55, 320};
    const SolarSystemBodies bodies;
    for (int i = 0; i < SolarSystemBodies::COUNT; ++i) EXPECT_EQ(bodies.x(i), expected[i]) << "body " << i;
    // Earth's -126 less half the 640-pixel view gives -446.
    EXPECT_EQ(bodies.x(SolarSystemBodies::EARTH) - 320, -446) << "where the camera stops";
}
