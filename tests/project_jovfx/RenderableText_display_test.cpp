// A renderable text draws through the font with its own transform and
// colour, over a shadow a quarter as opaque, and nothing while it waits.
#include "RenderableText.h"

#include <gtest/gtest.h>

#include "FontDisplay.h"

namespace {

using fonttest::Canvas;
using RenderableTextDisplay = fonttest::FontDisplay;

TEST_F(RenderableTextDisplay, DrawsItsTextOverAFadedShadow) {
    FontQuad* f = smallFont();
    const JString words = "Press fire";
    const int w = f->getTextSize(words).width;
    struct Case {
        bool shadow;
        std::uint8_t alpha;
    } cases[] = {{true, 255}, {true, 128}, {false, 200}};
    for (const Case& c : cases) {
        RenderableText text(-20, 40, 0, words, f, JColor(255, 255, 255, c.alpha));
        text.bShadow = c.shadow;
        beginFrame(100.0f);
        text.render();
        Canvas expected;
        expected.fill(100.0f);
        const float opacity = float(c.alpha) / 255.0f;
        // Alignment 5 centres the text on x.
        if (c.shadow) expected.text(*f, words, -20 - w / 2, 38, 0.0f, float(int(opacity * 64.0f)) / 255.0f);
        expected.text(*f, words, -20 - w / 2, 40, 255.0f, opacity);
        EXPECT_EQ(mismatches(expected), 0) << "shadow " << c.shadow << " alpha " << int(c.alpha);
    }
    RenderableText waiting(0, 0, 0, words, f, JColor(255, 255, 255, 255));
    waiting.delay = 1.0;
    beginFrame();
    waiting.render();
    EXPECT_EQ(mismatches(Canvas()), 0);
}

}  // namespace
