// Sprites: the on-screen test, where they draw, collisions by circles, and
// how they walk an animation.
#include "Sprite.h"

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Surface.h"

namespace {

using SpriteTest = GameTest;

// A frame's hotspot starts at its centre, so a 32-pixel frame at x = -15 spans -31 to 1. An edge
// is in view from 0 up to but not including 640 on x, or 480 on y, and one such edge is enough. A
// frame that covers the view with both edges outside it, as the 700-pixel one spanning -30 to 670,
// therefore counts as off screen on that axis.
TEST_F(SpriteTest, IsOnScreenWhenAnEdgeOfEachAxisIsInView) {
    struct Case {
        const char* name;
        int w, h;
        double x, y;
        double cameraX;
        bool screenSpace;
        bool onX, onY;
    } cases[] = {
        {"right edge at 1", 32, 32, -15, 240, 0, false, true, true},
        {"right edge at 0", 32, 32, -16, 240, 0, false, true, true},
        {"right edge at -1", 32, 32, -17, 240, 0, false, false, true},
        {"left edge at 639", 32, 32, 655, 240, 0, false, true, true},
        {"left edge at 640", 32, 32, 656, 240, 0, false, false, true},
        {"bottom edge at 0", 32, 32, 320, -16, 0, false, true, true},
        {"top edge at 480", 32, 32, 320, 496, 0, false, true, false},
        {"wider than the view on both sides", 700, 100, 320, 240, 0, false, false, true},
        {"world position less the camera", 32, 32, 700, 240, 80, false, true, true},
        {"screen position ignores the camera", 32, 32, 700, 240, 80, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The camera is shared by the whole fixture and keeps the last case's value, so each case
        // sets its own.
        camera.set(c.cameraX, 0.0);
        Surface frame(regions.add(c.w, c.h));
        Sprite sprite(c.x, c.y, &frame);
        sprite.bScreenSpace = c.screenSpace;
        EXPECT_EQ(sprite.isOnScreenX(), c.onX);
        EXPECT_EQ(sprite.isOnScreenY(), c.onY);
    }
    // Even less the camera's 80 this position is inside the view, so only the missing frame can
    // make both answers false.
    Sprite none(320, 240, nullptr);
    EXPECT_FALSE(none.isOnScreenX());
    EXPECT_FALSE(none.isOnScreenY());
}

// One sprite is processed three times against a running draw count: in world space, in screen
// space and out of view.
TEST_F(SpriteTest, DrawsOnlyOnScreenAtItsPositionLessTheCamera) {
    Surface frame(regions.add(32, 32));
    Sprite sprite(400, 100, &frame);
    camera.set(80, 0);
    jov()->statRenderablesDrawn = 0;
    sprite.process();
    EXPECT_EQ(jov()->statRenderablesDrawn, 1);
    // Drawn at (320, 100): top-left corner (304, 84).
    EXPECT_EQ(frame.renderable.position.x, -16.0f);
    // View coordinates have their origin in the middle of the 640 by 480 screen with y pointing
    // up: 304 - 320 = -16 and 240 - 84 = 156.
    EXPECT_EQ(frame.renderable.position.y, 156.0f);

    // Without the camera the left edge is 400 - 16 = 384, which is 64 in the view.
    sprite.bScreenSpace = true;
    sprite.process();
    EXPECT_EQ(frame.renderable.position.x, 64.0f);

    // The count stays at the two draws made above, because process() skips the draw once the
    // sprite is out of view.
    sprite.x = 2000;
    sprite.process();
    EXPECT_EQ(jov()->statRenderablesDrawn, 2) << "off screen: no draw";
}

// A frame of 20 by 20 has a circle of radius 10, and two sprites collide when the distance between
// centres is strictly less than the sum of the radii. The diagonal cases show it: 14.2 on each
// axis is about 20.08 apart and misses, 14 on each axis is about 19.80 and hits. With the 40-pixel
// frame the limit is 10 + 20 = 30, so 29 apart hits.
TEST_F(SpriteTest, CollidesWhenCirclesOverlapButNotWhenTheyOnlyTouch) {
    struct Case {
        const char* name;
        double bx, by;
        int bSize;
        bool collides;
    } cases[] = {
        {"centres 20 apart: touching", 120, 100, 20, false},
        {"centres 19.9 apart", 119.9, 100, 20, true},
        {"far apart on y", 100, 300, 20, false},
        {"far to the left", -100, 100, 20, false},
        {"diagonal: boxes overlap, circles do not", 114.2, 114.2, 20, false},
        {"diagonal inside", 114, 114, 20, true},
        {"a larger circle", 129, 100, 40, true},
        {"the same place", 100, 100, 20, true},
    };
    Surface a(regions.add(20, 20));
    for (const Case& c : cases) {
        Surface b(regions.add(c.bSize, c.bSize));
        Sprite one(100, 100, &a), other(c.bx, c.by, &b);
        EXPECT_EQ(one.collidesWith(&other), c.collides) << c.name;
        // The answer must not depend on which sprite asks.
        EXPECT_EQ(other.collidesWith(&one), c.collides) << c.name << ", the other way";
    }
    // The camera does not enter: positions compare as they are.
    camera.set(500, 500);
    // Two sprites may share one frame, since the position belongs to the sprite. A sprite without
    // a frame has no circle and collides with nothing, whichever side it is on.
    Sprite one(100, 100, &a), near(110, 100, &a), blank(100, 100, nullptr);
    EXPECT_TRUE(one.collidesWith(&near));
    EXPECT_FALSE(one.collidesWith(&blank));
    EXPECT_FALSE(blank.collidesWith(&one));
}

// The limit is inclusive here, unlike in collidesWith(): (110, 100) is exactly 10 from the centre,
// and so is (94, 92), with offsets 6 and 8.
TEST_F(SpriteTest, APointOnTheCircleIsInside) {
    Surface frame(regions.add(20, 20));
    Sprite sprite(100, 100, &frame);
    EXPECT_TRUE(sprite.containsPoint(110, 100));
    EXPECT_TRUE(sprite.containsPoint(94, 92));
    EXPECT_FALSE(sprite.containsPoint(110.01, 100));
    EXPECT_FALSE(Sprite(100, 100, nullptr).containsPoint(100, 100));
}

// Duration counts calls of process(). Frame 0 lasts one call, frame 1 lasts two and frame 2 one,
// so after the four calls the sprite stands on frames 1, 1, 2 and 0.
TEST_F(SpriteTest, WalksItsAnimationPerProcessedFrameEvenOffScreen) {
    auto chain = regions.chain(3, 16, 16);
    chain->linkFrames(2, 0, -1);
    chain->getSurf(1)->duration = 2;
    Sprite sprite(-500, 240, chain->getSurf(0));  // off screen
    const Surface* expected[] = {chain->getSurf(1), chain->getSurf(1), chain->getSurf(2), chain->getSurf(0)};
    jov()->statRenderablesDrawn = 0;
    for (const Surface* next : expected) {
        sprite.process();
        EXPECT_EQ(sprite.pSurface, next);
    }
    EXPECT_EQ(jov()->statRenderablesDrawn, 0);
    EXPECT_FALSE(sprite.bDeletePending) << "a loop never ends";
}

// A null link ends the animation, where the default link to itself would hold it forever. The
// third call still draws, then marks the sprite for deletion and leaves pSurface in place, so the
// pointer stays usable until the sprite is removed.
TEST_F(SpriteTest, AnAnimationThatEndsKeepsItsLastFrameAndFinishesTheSprite) {
    Surface last(regions.add(16, 16));
    last.pNextFrame = nullptr;
    last.duration = 3;
    Sprite sprite(320, 240, &last);
    jov()->statRenderablesDrawn = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(sprite.bDeletePending) << "before call " << i + 1;
        sprite.process();
    }
    EXPECT_EQ(jov()->statRenderablesDrawn, 3);
    EXPECT_TRUE(sprite.bDeletePending);
    EXPECT_EQ(sprite.pSurface, &last);
}

// Hiding stops the animation as well as the drawing. Five calls are an odd number on a loop of two
// one-call frames, so a sprite that kept walking would end on frame 1 and be noticed.
TEST_F(SpriteTest, AHiddenSpriteStandsStill) {
    auto chain = regions.chain(2, 16, 16);
    chain->linkFrames(2, 0, -1);
    Sprite sprite(320, 240, chain->getSurf(0));
    sprite.bHidden = true;
    jov()->statRenderablesDrawn = 0;
    for (int i = 0; i < 5; ++i) sprite.process();
    EXPECT_EQ(sprite.pSurface, chain->getSurf(0));
    EXPECT_EQ(sprite.frameCounter, 0);
    EXPECT_EQ(jov()->statRenderablesDrawn, 0);
}

}  // namespace
