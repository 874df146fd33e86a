// The debug bitmap font: its placement arithmetic, its advances, and its
// glyphs on screen.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "FontGDI.h"
#include "FontGDIGlyphs.h"
#include "GraphicsEngine.h"

// The expected values fit x * 640 / screenW - 320 and 240 - (y + 9) * 480 / screenH in whole
// numbers. For (640, 480) on 1280 by 960 that is 320 - 320 = 0 and 240 - 244 = -4, so the 9 pixels
// are scaled too.
TEST(FontGDIPlacement, RasterPositionIsScaledIntoFieldOfViewUnits) {
    struct Case {
        int x, y, screenW, screenH, rx, ry;
    };
    const Case cases[] = {
        {0, 0, 640, 480, -320, 231},
        {640, 480, 1280, 960, 0, -4},
        {0, 10, 640, 480, -320, 221},
    };
    for (const Case& c : cases) {
        int rx = 0, ry = 0;
        FontGDI::rasterPosition(c.x, c.y, 640, 480, c.screenW, c.screenH, rx, ry);
        EXPECT_EQ(rx, c.rx);
        EXPECT_EQ(ry, c.ry);
    }
}

TEST(FontGDIPlacement, EachGlyphAdvancesItsWidthPlusOne) {
    EXPECT_EQ(FontGDI::textWidth("Wi"), 8);
    EXPECT_EQ(FontGDI::textWidth("\xC8"), 5) << "bytes from 128 draw glyph 127";
    // A line break is measured like any other byte, here a width of 1 plus 1; it starts no new
    // line.
    EXPECT_EQ(FontGDI::textWidth("\n"), 2);
    EXPECT_EQ(FontGDI::textWidth(""), 0);
    for (int g = 0; g < 128; ++g) {
        EXPECT_GE(FONTGDI_WIDTHS[g], 1);
        EXPECT_LE(FONTGDI_WIDTHS[g], 5);
    }
}

using FontGDIDisplay = GraphicsEngine;

TEST_F(FontGDIDisplay, TextAppearsInWhiteBelowItsTopLeftCorner) {
    FontGDI font;
    graphics()->clear(JColor(0, 0, 0, 255));
    font.print(100, 50, "%s%d", "A", 0);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    const std::vector<uint32_t> px = readBack();

    // Find the lit pixels near the text's corner.
    int minX = 9999, minY = 9999, maxX = -1, maxY = -1;
    for (int y = 40; y < 70; ++y)
        for (int x = 90; x < 120; ++x)
            if (pixelAt(px, x, y) == 0xFFFFFFu) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no text drawn";
    EXPECT_NEAR(minX, 100, 1);
    EXPECT_NEAR(minY, 50, 1);
    // Three columns, one blank and three more make 7, so the last column lies 6 after the first.
    EXPECT_EQ(maxX - minX, 6) << "A is 3 wide, then one blank column, then 0";
    EXPECT_EQ(maxY - minY, 6) << "capitals and digits span rows 2 to 8";
    // The glyphs themselves, top row first: "A" then "0".
    const char* expected[7] = {".#..###", "#.#.#.#", "#.#.#.#", "###.#.#", "#.#.#.#", "#.#.#.#", "#.#.###"};
    // The comparison starts at the measured corner, so the one pixel of tolerance above does not
    // shift the pattern.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(pixelAt(px, minX + col, minY + row) == 0xFFFFFFu, expected[row][col] == '#')
                << "row " << row << " column " << col;
}

TEST_F(FontGDIDisplay, AnEmptyTextStillRestoresTexturing) {
    FontGDI font;
    graphics()->clear(JColor(0, 0, 0, 255));
    font.print(0, 0, "%s", "");
    // Texturing must be on again even when there was no glyph to draw, as later textured drawing
    // relies on it.
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    font.onJOVmodeChange(2, 1);
    EXPECT_STREQ(font.getRuntimeClass()->name.c_str(), "FontGDI");
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
