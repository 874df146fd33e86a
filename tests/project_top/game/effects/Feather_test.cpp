// Feathers and snow flakes: their random start, their motion and their end.
#include "Feather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "GameTest.h"
#include "SnowFlake.h"

namespace {

// Pins down the feather and snow flake effects by seeding the shared random generator, replaying
// the same draws and comparing them with the constructed object. The fixture's two picture chains
// feed the constructors and serve again as the reference for the picture shown. The objects live
// on the stack and are stepped by calling process() directly, so no game loop or list takes part.
class FeatherTest : public GameTest {
protected:
    std::unique_ptr<SurfaceChain> feathers = regions.chain(8, 18, 18);
    std::unique_ptr<SurfaceChain> snow = regions.chain(9, 6, 6);
};

TEST_F(FeatherTest, DrawsItsPushLifeAndFlutterInThatOrder) {
    std::srand(11);
    // These draws must stay in the constructor's order: seed 11 is set again below, so a swapped
    // or extra draw in either place shifts the values after it.
    const int vx = std::rand() % 20 - 10, vy = std::rand() % 20 - 10, life = std::rand() % 50 + 50;
    const int flutter = std::rand() % 15;
    std::srand(11);
    Feather feather(100, 100, feathers.get());
    EXPECT_EQ(feather.vx, vx);
    EXPECT_EQ(feather.vy, vy);
    EXPECT_EQ(feather.life, life);
    EXPECT_EQ(feather.flutter.value, flutter);

    int frames = 0;
    while (!feather.bDeletePending && frames < 200) {
        feather.process();
        // Two flutter values share a picture, so 6 and 7 both show picture 3.
        EXPECT_EQ(feather.pSurface, feathers->getSurf(feather.flutter.value / 2));
        ++frames;
    }
    EXPECT_EQ(frames, life);
}

TEST_F(FeatherTest, ThePushEasesOffAndThenItOnlyFalls) {
    Feather feather(100, 100, feathers.get());
    feather.vx = 9;
    feather.vy = 0;
    feather.life = 100;
    double x = 100;
    for (int frame = 0; frame < 18; ++frame) {
        feather.process();
        // The push loses 0.5 before the move: 8.5 pixels in the first frame, 0 in the eighteenth.
        x += 9 - 0.5 * (frame + 1);
        EXPECT_EQ(feather.x, x) << "frame " << frame;
    }
    EXPECT_EQ(feather.vx, 0.0);
    const double y = feather.y;
    feather.process();
    EXPECT_EQ(feather.x, x);
    EXPECT_EQ(feather.y, y + 2.0);
}

TEST_F(FeatherTest, ASnowFlakeFallsSwaysAndWrapsAroundTheCamera) {
    std::srand(5);
    const int baseX = std::rand() % 640, y = std::rand() % 480;
    std::srand(5);
    SnowFlake flake(2, snow.get());
    EXPECT_EQ(flake.baseX, baseX);
    EXPECT_EQ(flake.y, y);
    EXPECT_GE(flake.fallSpeed, 5.0);
    EXPECT_LT(flake.fallSpeed, 6.0);
    EXPECT_TRUE(flake.pSurface == snow->getSurf(6) || flake.pSurface == snow->getSurf(7) ||
                flake.pSurface == snow->getSurf(8));

    camera.set(1000, 0);
    // Saved before process(), because the sway is worked out from the phase the frame starts with.
    const double phase = flake.phase;
    flake.process();
    EXPECT_GE(flake.baseX, 1000.0);
    EXPECT_LE(flake.baseX, 1640.0);
    EXPECT_NEAR(flake.x, 12 * std::sin(phase) + flake.baseX, 1e-9);
    for (int i = 0; i < 200; ++i) {
        flake.process();
        EXPECT_LE(flake.y, 485.0);
    }
}

}  // namespace
