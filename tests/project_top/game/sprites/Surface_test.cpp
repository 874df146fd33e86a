// A game frame: its defaults, hotspots by keypad code, where it lands in
// view coordinates and its collision circle.
#include "Surface.h"

#include <gtest/gtest.h>

#include "GameTest.h"

namespace {

using SurfaceTest = GameTest;

// The region gets its fractions before the frame is built from it. 64.9 by 32.7 becomes 64 by 32,
// and the hotspot is half of those whole sizes, (32, 16).
TEST_F(SurfaceTest, AFreshFrameHoldsForeverAtItsCentreOverItsRegion) {
    Skin* region = regions.add(64, 32);
    region->width = 64.9f;  // sizes truncate
    region->height = 32.7f;
    Surface frame(region);
    // The link to itself is what makes a lone frame hold: a sprite finishes only when it reaches a
    // null link.
    EXPECT_EQ(frame.pNextFrame, &frame);
    EXPECT_EQ(frame.duration, 1);
    EXPECT_EQ(frame.collisionScale, 1.0);
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 32);
    EXPECT_EQ(frame.hotspotX, 32);
    EXPECT_EQ(frame.hotspotY, 16);
    EXPECT_EQ(frame.renderable.pSkin, region);
    EXPECT_TRUE(frame.renderable.bSkipVisibility);
}

// Codes lie as on a keypad, with 7 at the top left and 3 at the bottom right; 0 means the same as
// 7. Middle positions use integer halves, so 33 by 21 gives 16 and 10.
TEST_F(SurfaceTest, HotspotFollowsTheNumericKeypad) {
    struct Case {
        int code;
        int x, y;
    } cases[] = {
        {0, 0, 0},   {7, 0, 0},   {8, 16, 0}, {9, 33, 0},  {4, 0, 10},
        {5, 16, 10}, {6, 33, 10}, {1, 0, 21}, {2, 16, 21}, {3, 33, 21},
    };
    Surface frame(regions.add(33, 21));
    for (const Case& c : cases) {
        frame.setHotspot(c.code);
        EXPECT_EQ(frame.hotspotX, c.x) << "code " << c.code;
        EXPECT_EQ(frame.hotspotY, c.y) << "code " << c.code;
    }
    // Code 3 is set first because no other code gives (33, 21), so any change by the code under
    // test would show.
    for (int other : {10, -1, 11}) {
        frame.setHotspot(3);
        frame.setHotspot(other);
        EXPECT_EQ(frame.hotspotX, 33) << "code " << other << " changes nothing";
        EXPECT_EQ(frame.hotspotY, 21) << "code " << other << " changes nothing";
    }
}

// The corner is the position less the hotspot, cut to whole pixels and only then moved to the
// view's origin. For x = 10.9 that gives 10 - 320 = -310; cutting after the move would give -309.
// At the bottom right, 640 - 64 - 320 = 256 and 240 - (480 - 32) = -208.
TEST_F(SurfaceTest, DrawsItsTopLeftCornerAtTheViewPositionInWholePixels) {
    struct Case {
        const char* name;
        int hotspot;
        double x, y;
        float viewX, viewY;
    } cases[] = {
        {"centre on the view's centre", 5, 320.0, 240.0, -32.0f, 16.0f},
        {"top left at the origin", 0, 0.0, 0.0, -320.0f, 240.0f},
        {"fractions truncate toward zero", 0, 10.9, 0.0, -310.0f, 240.0f},
        {"fractions below zero truncate up to zero", 0, -0.9, -0.9, -320.0f, 240.0f},
        {"bottom right", 3, 640.0, 480.0, 256.0f, -208.0f},
    };
    Surface frame(regions.add(64, 32));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.setHotspot(c.hotspot);
        jov()->statRenderablesDrawn = 0;
        frame.draw(c.x, c.y);
        EXPECT_EQ(jov()->statRenderablesDrawn, 1);
        EXPECT_EQ(frame.renderable.position.x, c.viewX);
        EXPECT_EQ(frame.renderable.position.y, c.viewY);
    }
}

// The radius is half the larger side times the scale: 32 * 0.75 = 24. Moving the hotspot to the
// top left shifts the frame, and the circle goes with it to (100 + 32, 100 + 16).
TEST_F(SurfaceTest, CollisionCircleSitsOnTheFramesMiddleWhateverTheHotspot) {
    Surface frame(regions.add(64, 32));
    frame.collisionScale = 0.75;
    double cx = 0, cy = 0, r = 0;
    frame.getBoundingCircle(100, 100, cx, cy, r);
    EXPECT_EQ(cx, 100.0);
    EXPECT_EQ(cy, 100.0);
    EXPECT_EQ(r, 24.0);
    frame.setHotspot(0);
    frame.getBoundingCircle(100, 100, cx, cy, r);
    EXPECT_EQ(cx, 132.0);
    EXPECT_EQ(cy, 116.0);

    // The half is an integer division, so 41 gives 20 and not 20.5.
    Surface odd(regions.add(41, 12));
    odd.getBoundingCircle(0, 0, cx, cy, r);
    EXPECT_EQ(r, 20.0) << "half the larger side, in whole pixels";
}

}  // namespace
