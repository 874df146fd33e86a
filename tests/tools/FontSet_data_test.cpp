// The generated font textures, checked against what the quad fonts read:
// one region per symbol in order, the skipped placeholder at the space,
// glyph ink inside its region, transparent gutters, textures within 256 x 256.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratedFonts.h"
#include "TestSupport.h"
#include "TgaRead.h"

namespace {

struct Box {
    int left, top, width, height;
};

std::vector<Box> readRegions(const std::string& path) {
    std::vector<Box> boxes;
    for (const fontdata::Box& b : fontdata::readRegions(path))
        boxes.push_back({b.left, b.top, b.right - b.left, b.bottom - b.top});
    return boxes;
}

struct FontTexture {
    testsupport::TgaPicture picture;
    std::vector<Box> regions;
};

FontTexture load(const std::string& stem) {
    const std::string path = std::string(JOV_BINARY_DIR) + "/data-stage/gfx/font/" + stem + ".tga";
    FontTexture t;
    EXPECT_TRUE(testsupport::parseTga(testsupport::readWholeFile(path), t.picture)) << path;
    EXPECT_EQ(t.picture.descriptor & 0x20, 0) << "the engine reads bottom-left origin only";
    t.regions = readRegions(path + ".ini");
    return t;
}

bool hasInk(const FontTexture& t, const Box& b) {
    for (int y = b.top; y < b.top + b.height; ++y)
        for (int x = b.left; x < b.left + b.width; ++x)
            if (t.picture.alpha(x, y) > 0) return true;
    return false;
}

TEST(FontSet, EveryTextureHoldsItsSymbolsInOrder) {
    struct Case {
        std::vector<std::string> stems;
        int firstSymbol;
    };
    const Case cases[] = {
        {{"font-tiny"}, 33}, {{"font-small"}, 0}, {{"font-medium"}, 0}, {{"font-large-1", "font-large-2"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stems.front());
        int symbol = c.firstSymbol;
        for (const std::string& stem : c.stems) {
            const FontTexture t = load(stem);
            ASSERT_FALSE(t.regions.empty());
            EXPECT_LE(t.picture.width, 256);
            EXPECT_LE(t.picture.height, 256);
            for (const Box& b : t.regions) {
                SCOPED_TRACE("symbol " + std::to_string(symbol));
                ASSERT_GT(b.width, 0);
                ASSERT_GT(b.height, 0);
                ASSERT_GE(b.left, 1);
                ASSERT_GE(b.top, 1);
                ASSERT_LT(b.left + b.width, t.picture.width);
                ASSERT_LT(b.top + b.height, t.picture.height);
                // The ring of pixels around every region is transparent.
                for (int x = b.left - 1; x <= b.left + b.width; ++x) {
                    ASSERT_EQ(t.picture.alpha(x, b.top - 1), 0);
                    ASSERT_EQ(t.picture.alpha(x, b.top + b.height), 0);
                }
                for (int y = b.top; y < b.top + b.height; ++y) {
                    ASSERT_EQ(t.picture.alpha(b.left - 1, y), 0);
                    ASSERT_EQ(t.picture.alpha(b.left + b.width, y), 0);
                }
                const bool blank = symbol == 32 || symbol == 0xA0;
                if (!blank) {
                    EXPECT_TRUE(hasInk(t, b)) << "glyph without ink";
                }
                ++symbol;
            }
        }
        EXPECT_EQ(symbol, 256) << "every byte up to 255 has a region";
    }
}

TEST(FontSet, LettersShareOneLineHeightSoTextKeepsItsBaseline) {
    for (const char* stem : {"font-small", "font-medium", "font-large-1"}) {
        const FontTexture t = load(stem);
        const int height = t.regions['A'].height;
        for (int c : {'a', 'g', 'Q', '0', 'y', '.'})
            EXPECT_EQ(t.regions[c].height, height) << stem << " " << static_cast<char>(c);
    }
}

TEST(FontSet, GlyphsAreWhiteWithCoverageInAlpha) {
    const FontTexture t = load("font-small");
    int inked = 0;
    for (std::size_t i = 0; i < t.picture.rgba.size(); i += 4) {
        if (t.picture.rgba[i + 3] == 0) continue;
        ++inked;
        ASSERT_EQ(t.picture.rgba[i], 255);
        ASSERT_EQ(t.picture.rgba[i + 1], 255);
        ASSERT_EQ(t.picture.rgba[i + 2], 255);
    }
    EXPECT_GT(inked, 1000);
}

TEST(FontSet, PlacedAccentsAreCutToTheirInk) {
    // Composite letters centre an accent by its own width and stack it by its
    // own height, so those regions must be much smaller than a letter cell.
    const FontTexture t = load("font-medium");
    const Box letter = t.regions['A'];
    for (int accent : {0x60, 0x88, 0x98, 0xA8, 0xB0, 0xB4})
        EXPECT_LT(t.regions[accent].height, letter.height / 2) << accent;
    EXPECT_EQ(t.regions[0xB8].height, letter.height) << "the cedilla hangs below the line";
}

// Ink of one glyph, in the glyph's own coordinates (x right, y down).
struct Glyph {
    int width = 0, height = 0;
    std::vector<int> alpha;
    int at(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
};

Glyph glyphOf(const FontTexture& t, int symbol) {
    const Box& b = t.regions[static_cast<std::size_t>(symbol)];
    Glyph g{b.width, b.height, {}};
    // Rows are stored bottom row first; the region's top is counted from the image's top.
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) g.alpha.push_back(t.picture.alpha(b.left + x, b.top + y));
    return g;
}

// A picture rather than the hollow box of a byte without a character: some ink
// lies in the middle half of the ink's own bounding box.
bool inkInTheMiddle(const Glyph& g) {
    int x0 = g.width, x1 = -1, y0 = g.height, y1 = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.at(x, y) > 64) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return false;
    const int w = x1 - x0, h = y1 - y0;
    for (int y = y0 + h / 4 + 1; y < y1 - h / 4; ++y)
        for (int x = x0 + w / 4 + 1; x < x1 - w / 4; ++x)
            if (g.at(x, y) > 64) return true;
    return false;
}

int inkIn(const Glyph& g, int x0, int x1) {
    int sum = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = x0; x < x1; ++x) sum += g.at(x, y);
    return sum;
}

// How far a glyph is from another one mirrored left to right, as a share of
// its ink (antialiasing leaves a few per cent either way).
double mirrorMismatch(const Glyph& a, const Glyph& b) {
    if (a.width != b.width || a.height != b.height) return 1.0;
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) differ += std::abs(a.at(x, y) - b.at(a.width - 1 - x, y));
    return static_cast<double>(differ) / std::max(1, inkIn(a, 0, a.width));
}

TEST(FontSet, EverySymbolTheInterfaceDrawsIsAPictureInEveryFont) {
    // The switch's on mark and profile marker (1), the number widget's arrows
    // (7, 8), and the bytes that the language texts use as pictures: quit (2),
    // the key arrows (3 to 6), back (9) and next (10).
    for (const char* stem : {"font-small", "font-medium", "font-large-1"}) {
        SCOPED_TRACE(stem);
        const FontTexture t = load(stem);
        ASSERT_GT(t.regions.size(), 32u);
        ASSERT_FALSE(inkInTheMiddle(glyphOf(t, 11))) << "the no-character box is not hollow; the check below is void";
        for (int symbol = 1; symbol <= 10; ++symbol) {
            EXPECT_EQ(t.regions[static_cast<std::size_t>(symbol)].height, t.regions['A'].height) << symbol;
            EXPECT_TRUE(inkInTheMiddle(glyphOf(t, symbol))) << "symbol " << symbol << " is a placeholder box";
        }
        // The number widget's arrows point away from the value: 7 left, 8 right,
        // each the other's mirror image, so the pair looks balanced round it.
        const Glyph less = glyphOf(t, 7), more = glyphOf(t, 8);
        const int half = more.width / 2;
        EXPECT_GT(inkIn(more, 0, half), inkIn(more, more.width - half, more.width) * 3 / 2) << "8 points right";
        EXPECT_LT(mirrorMismatch(less, more), 0.1) << "7 is not 8 mirrored";
        EXPECT_LT(mirrorMismatch(glyphOf(t, 3), glyphOf(t, 4)), 0.1) << "3 is not 4 mirrored";
    }
}

}  // namespace
