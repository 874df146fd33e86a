// The texture-region file and the arithmetic of a split picture, apart from
// OpenGL: what a file yields or why it is refused, and which sub-texture
// texels each part of a region lands on.
#include "TextureRegions.h"

#include <gtest/gtest.h>

#include <string>

#include "MemoryIniFile.h"

namespace {

struct Parsed {
    bool ok;
    std::vector<TextureRegion> regions;
    std::string error;
};

// The text goes straight to the parser, so no case needs a file on disk. The width and height are
// the picture bounds that regions are checked against, 640 x 480 unless a test says otherwise.
Parsed parse(const std::string& text, int w = 640, int h = 480) {
    MemoryIniFile ini("");
    ini.parse(text.data(), text.size());
    Parsed result;
    JString error;
    result.ok = readTextureRegions(ini, w, h, result.regions, error);
    result.error = error;
    return result;
}

}  // namespace

// The number in the section name decides a region's place in the result, not its position in the
// text: Skin 2 is written first and comes out last. A missing adjustment key reads as 0.
TEST(TextureRegionFile, SectionsInIndexOrderWithOptionalAdjustments) {
    const Parsed p = parse(
        "[Skin 2]\nleft=5\ntop=6\nwidth=7\nheight=8\n"
        "[Skin 0]\nleft=10\ntop=20\nwidth=33\nheight=20\norigin_adjust_x=2\n"
        "[Skin 1]\nleft=x\ntop=1\nwidth=2\nheight=3\norigin_adjust_y=-4\n");
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_EQ(p.regions.size(), 3u);
    EXPECT_EQ(p.regions[0].left, 10);
    EXPECT_EQ(p.regions[0].width, 33);
    EXPECT_EQ(p.regions[0].adjustX, 2);
    EXPECT_EQ(p.regions[0].adjustY, 0);
    EXPECT_EQ(p.regions[1].left, 0) << "text that does not parse reads as 0";
    EXPECT_EQ(p.regions[1].adjustY, -4);
    EXPECT_EQ(p.regions[2].height, 8);
}

// The second case shows that a foreign section still counts: two sections call for Skin 0 and Skin
// 1. Among the bounds cases, 600 + 41 = 641 passes the right edge, 470 + 11 = 481 the bottom, and
// 5 - 6 = -1 the left. The last case has a sum too large for a 32-bit int, and it must be refused
// rather than wrap around into range.
TEST(TextureRegionFile, MalformedFilesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"[Skin 1]\nleft=0\ntop=0\nwidth=1\nheight=1\n[Skin 2]\nleft=0\ntop=0\nwidth=1\nheight=1\n",
         "Key 'left' could not be found in section 'Skin 0'."},
        {"[Skin 0]\nleft=0\ntop=0\nwidth=1\nheight=1\n[Other]\nleft=0\n",
         "Key 'left' could not be found in section 'Skin 1'."},
        {"[Skin 0]\nleft=0\ntop=0\nheight=1\n", "Key 'width' could not be found in section 'Skin 0'."},
        {"[Skin 0]\nleft=0\ntop=0\nwidth=1\n", "Key 'height' could not be found in section 'Skin 0'."},
        {"[Skin 0]\nleft=600\ntop=0\nwidth=41\nheight=1\n",
         "Section 'Skin 0' (left 600, top 0, width 41, height 1) "
         "leaves the 640x480 picture."},
        {"[Skin 0]\nleft=-1\ntop=0\nwidth=1\nheight=1\n", "leaves the 640x480 picture"},
        {"[Skin 0]\nleft=0\ntop=470\nwidth=1\nheight=11\n", "leaves the"},
        {"[Skin 0]\nleft=5\ntop=0\nwidth=-6\nheight=1\n", "leaves the"},
        {"[Skin 0]\nleft=2147483647\ntop=0\nwidth=2147483647\nheight=1\n", "leaves the"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = parse(c.text);
        EXPECT_FALSE(p.ok);
        // A substring is enough, so the table can give the full message once and shorter parts of
        // it elsewhere.
        EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
    }
}

TEST(TextureRegionFile, RegionsMayTouchTheEdgesAndFaceBackwards) {
    // Both ends of a region must lie within 0 to 640 and 0 to 480, limits included. A negative
    // size is allowed: 640 - 640 ends at 0.
    const Parsed p = parse(
        "[Skin 0]\nleft=0\ntop=0\nwidth=640\nheight=480\n"
        "[Skin 1]\nleft=640\ntop=480\nwidth=0\nheight=0\n"
        "[Skin 2]\nleft=640\ntop=480\nwidth=-640\nheight=-480\n");
    EXPECT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(parse("").ok) << "an empty file has no skins";
}

TEST(SplitPicture, A640x480PictureOn256Textures) {
    // A split axis gives up one border texel on both sides, leaving 256 - 2 = 254 picture pixels
    // per sub-texture. 640 pixels then need 3 columns and 480 need 2 rows.
    const SplitLayout layout(640, 480, 256, 256);
    EXPECT_EQ(layout.stepX, 254);
    EXPECT_EQ(layout.stepY, 254);
    EXPECT_EQ(layout.borderX, 1);
    EXPECT_EQ(layout.columns, 3);
    EXPECT_EQ(layout.rows, 2);

    const Rect whole(0, 0, 480, 640);
    const RegionTiles tiles = tilesOfRegion(layout, whole);
    EXPECT_EQ(tiles.columns, 3);
    EXPECT_EQ(tiles.rows, 2);
    const Rect topLeft = tileRect(layout, tiles, whole, 0, 0);
    EXPECT_EQ(topLeft.left, 1);
    EXPECT_EQ(topLeft.top, 1);
    EXPECT_EQ(topLeft.bottom, 255);
    EXPECT_EQ(topLeft.right, 255);
    // Row comes before column in these calls. The last tile holds what the full steps leave over:
    // 640 - 2 * 254 = 132 wide and 480 - 254 = 226 high.
    const Rect bottomRight = tileRect(layout, tiles, whole, 1, 2);
    EXPECT_EQ(bottomRight.width(), 132);
    EXPECT_EQ(bottomRight.height(), 226);
    EXPECT_EQ(tiles.subTextureIndex(layout, 1, 2), 5);

    // A region across the inner boundaries takes the tiles it touches.
    const Rect across(250, 250, 260, 260);
    // The boundary lies at 254, so columns 250 to 259 split into 4 and 6. The second part starts
    // after the border at texel 1 and therefore ends at 7.
    const RegionTiles part = tilesOfRegion(layout, across);
    EXPECT_EQ(part.firstColumn, 0);
    EXPECT_EQ(part.columns, 2);
    EXPECT_EQ(part.rows, 2);
    EXPECT_EQ(tileRect(layout, part, across, 0, 0).width(), 4);
    EXPECT_EQ(tileRect(layout, part, across, 1, 1).left, 1);
    EXPECT_EQ(tileRect(layout, part, across, 1, 1).right, 7);
}

TEST(SplitPicture, OneAxisSplitAndEmptyRegions) {
    // 257 is one pixel too wide for a single texture, so X is split with borders. 100 fits, so Y
    // keeps the full step of 256 and needs no border.
    const SplitLayout wide(257, 100, 256, 256);
    EXPECT_EQ(wide.stepX, 254);
    EXPECT_EQ(wide.stepY, 256);
    EXPECT_EQ(wide.borderY, 0);
    EXPECT_EQ(wide.columns * wide.rows, 2);

    const SplitLayout even(508, 100, 256, 256);
    // Zero wide on an inner boundary, and at the far edge of a picture that
    // ends on a boundary: no tile at all, so no sub-texture past the last.
    EXPECT_EQ(tilesOfRegion(even, Rect(254, 0, 10, 254)).columns, 0);
    EXPECT_EQ(tilesOfRegion(even, Rect(508, 0, 10, 508)).columns, 0);
    // This region runs backwards from 508 to 300. It yields zero columns, not a negative count.
    EXPECT_EQ(tilesOfRegion(even, Rect(508, 0, 10, 300)).columns, 0);
    // A picture without rows: a flat region at its top takes no tile.
    const SplitLayout flat(300, 0, 256, 256);
    EXPECT_EQ(tilesOfRegion(flat, Rect(0, 0, 0, 22)).rows, 0);
}
