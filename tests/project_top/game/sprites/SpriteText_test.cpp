// Timed text: where game positions land in the view, and a line's delay and
// duration counted in frames of the nominal period.
#include "SpriteText.h"

#include <gtest/gtest.h>

#include "FontQuad.h"
#include "GameTest.h"
#include "SpriteFont.h"

namespace {

using SpriteTextTest = GameTest;

TEST_F(SpriteTextTest, GamePositionsBecomeWholeViewPixels) {
    struct Case {
        double x, y;
        float viewX, viewY;
    } cases[] = {
        {320, 240, 0.0f, 0.0f},
        {0, 0, -320.0f, 240.0f},
        {640, 480, 320.0f, -240.0f},
        {320.7, 239.6, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteFont::viewX(c.x), c.viewX) << c.x;
        EXPECT_EQ(SpriteFont::viewY(c.y), c.viewY) << c.y;
    }
}

TEST_F(SpriteTextTest, WaitsItsDelayThenShowsForItsDurationAndStays) {
    jov()->timer.period = 0.04;
    FontQuad font;  // no glyphs: nothing reaches the screen, the timing is what counts
    SpriteFont spriteFont(&font);
    SpriteText line(320, 200, 0, &spriteFont, 2.6, 2.6);
    line.text = "Hi";
    int firstShown = -1, shownFrames = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const double before = line.duration;
        line.process();
        if (line.duration < before) {
            if (firstShown < 0) firstShown = frame;
            ++shownFrames;
        }
    }
    // 2.6 s is 65 frames; the floating-point steps may move an edge by one.
    EXPECT_NEAR(firstShown, 65, 1);
    EXPECT_NEAR(shownFrames, 65, 1);
    EXPECT_FALSE(line.bDeletePending) << "a spent line stays in its owner";
}

}  // namespace
