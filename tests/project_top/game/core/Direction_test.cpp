// Directional frames: frame 0 faces up, frames run clockwise, halfway goes up.
#include "Direction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Direction, NearestFrameForAnAngle) {
    const double pi = 3.14159265358979323846;
    struct Case {
        double angle;
        int n;
        int frame;
    } cases[] = {
        {-pi / 2, 32, 0},       {0.0, 32, 8},  {pi / 2, 32, 16}, {pi, 32, 24}, {-pi, 32, 24},
        {-pi / 2 - 0.05, 32, 0},  // just anticlockwise of up wraps to 0, not 32
        {-pi / 2 + pi / 32, 32, 1},  // exactly halfway takes the higher frame
        {0.0, 8, 2},            {1.0, 1, 0},   {-2.5, 1, 0},     {5 * pi, 32, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(angleToFrame(c.angle, c.n), c.frame) << c.angle << " in " << c.n;
    }
}

}  // namespace
