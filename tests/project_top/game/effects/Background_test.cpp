// The star background: drift eased toward its target, the screen shake it
// writes into the camera offset, the fixed kind, and its four tiles.
#include "Background.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameTest.h"
#include "Surface.h"

namespace {

class BackgroundTest : public GameTest {
protected:
    // The tile positions checked in the last test depend on this hotspot.
    BackgroundTest() { stars.setHotspot(0); }
    Surface stars{regions.add(640, 480)};
};

// Speed moves by 1 a frame, so going from 0 to -32 takes 32 calls. The limit of 100 only keeps the
// loop from hanging if the target is never reached.
TEST_F(BackgroundTest, EasesToItsDriftSpeedOneStepAFrameThenScrollsAtIt) {
    Background background(false, &stars);
    background.targetSpeedY = -32;
    int frames = 0;
    while (background.speedY != -32 && frames < 100) {
        background.process();
        ++frames;
    }
    EXPECT_EQ(frames, 32);
    const double before = background.y;
    background.process();
    // A negative speed raises y. The sum wraps by the view's height: from 460, a step of 32 gives
    // 492, which becomes 12.
    EXPECT_EQ(background.y, before + 32 >= 480 ? before + 32 - 480 : before + 32) << "stars scroll down";
    EXPECT_GE(background.y, 0.0);
    EXPECT_LE(background.y, 479.0);

    struct Case {
        double target;
        double settles;
    } cases[] = {{0.5, 0.0}, {-0.5, -1.0}, {3.0, 3.0}};
    // With whole steps a fractional target is never met exactly, and the speed settles on the
    // target rounded down: -0.5 ends at -1, not 0. Ten frames are more than the three that the
    // largest target needs.
    for (const Case& c : cases) {
        Background drift(false, &stars);
        drift.targetSpeedX = c.target;
        for (int i = 0; i < 10; ++i) drift.process();
        EXPECT_EQ(drift.speedX, c.settles) << "target " << c.target;
    }
}

TEST_F(BackgroundTest, TheShakeAlternatesShrinksAndMovesTheCamera) {
    Background background(false, &stars);
    background.shakeY = 10;
    std::vector<int> shakes;
    std::vector<double> cameraY;
    for (int i = 0; i < 11; ++i) {
        background.process();
        shakes.push_back(background.shakeY);
        cameraY.push_back(camera.y);
    }
    // Each frame flips the sign and takes 1 off the size, so 10 becomes -9, then 8. The tenth call
    // reaches 0 and the eleventh shows that it stays there.
    EXPECT_EQ(shakes, (std::vector<int>{-9, 8, -7, 6, -5, 4, -3, 2, -1, 0, 0}));
    EXPECT_EQ(cameraY, (std::vector<double>{-9, 8, -7, 6, -5, 4, -3, 2, -1, 0, 0}));
    // The tiles move with the shake, wrapped into the view.
    Background moved(false, &stars);
    // The shake of 4 becomes -3 before it is used. The camera takes -3 as it is, while the tile
    // position wraps by 640 to 637.
    moved.shakeX = 4;
    moved.process();
    EXPECT_EQ(moved.x, 637.0);
    EXPECT_EQ(camera.x, -3.0);
}

TEST_F(BackgroundTest, AFixedBackgroundOnlyFollowsTheCamera) {
    Background background(true, &stars);
    // Drift and shake are both requested to show that the fixed kind ignores them: the speed stays
    // 0 and the shake does not decay.
    background.targetSpeedY = -32;
    background.shakeY = 10;
    camera.set(-100, 30);
    background.process();
    EXPECT_EQ(background.x, 100.0);
    EXPECT_EQ(background.y, 450.0) << "-30 wrapped into the view";
    EXPECT_EQ(background.speedY, 0.0);
    EXPECT_EQ(background.shakeY, 10);
    EXPECT_EQ(camera.x, -100.0) << "the camera is left alone";
    EXPECT_EQ(camera.y, 30.0);
}

TEST_F(BackgroundTest, DrawsFourTilesAroundItsPosition) {
    Background background(true, &stars);
    camera.set(-100, -50);
    jov()->statRenderablesDrawn = 0;
    background.process();
    // Render coordinates have their origin at the centre of the 640 by 480 view with y pointing
    // up, so screen x becomes x - 320 and screen y becomes 240 - y. All four draws share one
    // surface, which therefore keeps the position of the last.
    EXPECT_EQ(jov()->statRenderablesDrawn, 4);
    // The last tile is the one up and to the left: (100 - 640, 50 - 480).
    EXPECT_EQ(stars.renderable.position.x, -540.0f - 320.0f);
    EXPECT_EQ(stars.renderable.position.y, 240.0f + 430.0f);
}

}  // namespace
