// Timed game text in a real window with the small font as the loader makes
// it: nothing during its delay, then the line centred on its game position,
// then nothing again.
#include <gtest/gtest.h>

#include "FontDisplay.h"
#include "SpriteFont.h"
#include "SpriteText.h"

namespace {

using fonttest::Canvas;
using fonttest::FontDisplay;

TEST_F(FontDisplay, TimedTextShowsCentredOnItsGamePositionForItsDuration) {
    FontQuad* font = smallFont();
    jov()->timer.period = 0.04;
    SpriteFont spriteFont(font);
    SpriteText line(320, 200, 0, &spriteFont, 0.08, 0.08);
    line.text = "Wave 12";
    // Game (320, 200) is view (0, 40); the line is centred on it.
    const int width = font->getTextSize(line.text).width;
    Canvas shown;
    shown.text(*font, line.text, -(width / 2), 40);
    const Canvas blank;
    const bool visible[] = {false, false, true, true, false, false};
    for (int frame = 0; frame < 6; ++frame) {
        beginFrame();
        line.process();
        EXPECT_EQ(mismatches(visible[frame] ? shown : blank), 0) << "frame " << frame;
    }
}

}  // namespace
