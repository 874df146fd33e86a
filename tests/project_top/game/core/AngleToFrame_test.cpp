// Directions to frames of a directional image set: the frames of the
// compass points, the wrap at the top, the halfway rule, and angles no
// motion gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AngleToFrame.h"
#include "MathConstants.h"

namespace {

TEST(AngleToFrame, CompassPointsWrapAndHalfwayAngles) {
    struct Case {
        double angle;
        int n;
        int frame;
    };
    const Case cases[] = {
        {-PI / 2, 32, 0},
        {0, 32, 8},
        {PI / 2, 32, 16},
        {PI, 32, 24},
        {-PI, 32, 24},
        {-PI / 2 - 0.05, 32, 0},     // within half a step below frame 0: wraps to 0, never 32
        {-PI / 2 + PI / 32, 32, 1},  // halfway between 0 and 1 takes the higher
        {-PI / 2 + PI / 32 - 1e-9, 32, 0},
        {0, 8, 2},
        {PI / 4, 8, 3},
        {3 * 2 * PI, 32, 8},
        {-5 * 2 * PI + PI / 2, 32, 16},  // whole turns
    };
    for (const Case& c : cases) EXPECT_EQ(angleToFrame(c.angle, c.n), c.frame) << c.angle << " of " << c.n;
}

TEST(AngleToFrame, EveryInputGivesAFrameOfTheSet) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double angle : {0.0, 1.0, -2.5, 1e300, -1e300, 1e15 + 0.3, inf, -inf, nan, -1e-300}) {
        for (int n : {1, 2, 7, 32, 64}) {
            const int frame = angleToFrame(angle, n);
            EXPECT_GE(frame, 0) << angle << " of " << n;
            EXPECT_LT(frame, n) << angle << " of " << n;
        }
    }
    EXPECT_EQ(angleToFrame(inf, 32), 0);
    EXPECT_EQ(angleToFrame(nan, 32), 0);
    EXPECT_EQ(angleToFrame(1.0, 0), 0);
    EXPECT_EQ(angleToFrame(1.0, -4), 0);
}

TEST(AngleToFrame, EachFrameOwnsTheAnglesNearestToIt) {
    for (int n : {8, 32}) {
        for (int k = 0; k < n; ++k) {
            const double centre = k * 2 * PI / n - PI / 2;
            const double step = 2 * PI / n;
            for (double offset : {0.0, 0.49 * step, -0.49 * step}) {
                EXPECT_EQ(angleToFrame(centre + offset, n), k) << "frame " << k << " of " << n;
                EXPECT_EQ(angleToFrame(centre + offset + 2 * PI, n), k);
            }
        }
    }
}

}  // namespace
