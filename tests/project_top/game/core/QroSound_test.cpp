// A sound's pan follows the x of the event on the playfield, less the camera.
#include "QroSound.h"

#include <gtest/gtest.h>

namespace {

TEST(QroSound, PanFollowsTheEventAcrossThePlayfield) {
    struct Case {
        double x;
        double cameraX;
        float pan;
    } cases[] = {
        {320.0, 0.0, 0.0f},   {0.0, 0.0, -0.25f},  {640.0, 0.0, 0.25f}, {320.0, 10.0, -10.0f / 1280.0f},
        {1600.0, 0.0, 1.0f},  // the channel clamps beyond
        {-960.0, 0.0, -1.0f}, {330.0, 10.0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(QroSound::panFor(c.x, c.cameraX), c.pan) << c.x << " with camera " << c.cameraX;
    }
}

}  // namespace
