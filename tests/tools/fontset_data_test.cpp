// The generated font textures, checked against what the quad fonts read:
// one region per symbol in order, the skipped placeholder at the space,
// glyph ink inside its region, transparent gutters, textures within 256 x 256.
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TgaRead.h"

namespace {

// Pixel rectangle of one symbol. The last column inside it is left + width - 1, so left + width
// already names the gutter column; rows work the same way with top and height.
struct Box {
    int left, top, width, height;
};

std::vector<Box> readRegions(const std::string& path) {
    const std::string text = testsupport::readWholeFile(path);
    std::map<int, std::map<std::string, int>> sections;
    const std::regex sectionLine(R"(^\[Skin (\d+)\]$)"), keyLine(R"(^(\w+)=(-?\d+)$)");
    int current = -1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        std::smatch m;
        // A line has to match a pattern in full, so blank lines and other text are passed over.
        // Keys ahead of the first header are dropped because current is still -1.
        if (std::regex_match(line, m, sectionLine))
            current = std::stoi(m[1]);
        else if (std::regex_match(line, m, keyLine) && current >= 0)
            sections[current][m[1]] = std::stoi(m[2]);
        start = end + 1;
    }
    std::vector<Box> boxes;
    // Walks up from 0 and stops at the first missing number. With sections 0, 1 and 3 it collects
    // two boxes while the map holds three, so the size check below fails. A key absent from a
    // section reads as 0 through operator[].
    for (int i = 0; sections.count(i); ++i) {
        auto& s = sections[i];
        boxes.push_back({s["left"], s["top"], s["width"], s["height"]});
    }
    EXPECT_EQ(boxes.size(), sections.size()) << "gap in the Skin sections of " << path;
    return boxes;
}

// regions[i] comes from section i, so the index equals the symbol's byte only in a texture that
// starts at symbol 0.
struct FontTexture {
    testsupport::TgaPicture picture;
    std::vector<Box> regions;
};

FontTexture load(const std::string& stem) {
    const std::string path = std::string(JOV_BINARY_DIR) + "/data-stage/gfx/font/" + stem + ".tga";
    FontTexture t;
    // These are EXPECT checks because a fatal ASSERT can only be used in a function returning
    // void; the test continues with whatever was read.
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
        // The counter runs on across the stems of a case, so the two large textures count as one
        // sequence. font-tiny starts at 33 and needs 223 regions to end at 256; the other cases
        // need 256.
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
                // These four limits keep the gutter reads below inside the picture. A box with
                // left 1 and width 10 has its right gutter at column 11, so the picture must be at
                // least 12 wide.
                ASSERT_GE(b.left, 1);
                ASSERT_GE(b.top, 1);
                ASSERT_LT(b.left + b.width, t.picture.width);
                ASSERT_LT(b.top + b.height, t.picture.height);
                // The ring of pixels around every region is transparent.
                for (int x = b.left - 1; x <= b.left + b.width; ++x) {
                    ASSERT_EQ(t.picture.alpha(x, b.top - 1), 0);
                    ASSERT_EQ(t.picture.alpha(x, b.top + b.height), 0);
                }
                // The corners were covered by the rows above and below, so only the box's own rows
                // are left.
                for (int y = b.top; y < b.top + b.height; ++y) {
                    ASSERT_EQ(t.picture.alpha(b.left - 1, y), 0);
                    ASSERT_EQ(t.picture.alpha(b.left + b.width, y), 0);
                }
                // The space and the no-break space may be empty, yet they still need a region and
                // take up a number.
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
    // Only textures starting at symbol 0 can be indexed by character. In font-tiny, index 'A' (65)
    // would be symbol 98, the letter b.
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
        // Colour is ignored where alpha is 0, since such a pixel is never seen.
        if (t.picture.rgba[i + 3] == 0) continue;
        ++inked;
        ASSERT_EQ(t.picture.rgba[i], 255);
        ASSERT_EQ(t.picture.rgba[i + 1], 255);
        ASSERT_EQ(t.picture.rgba[i + 2], 255);
    }
    // Without a minimum, a fully transparent texture would pass the loop untested.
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

TEST(FontSet, PictureGlyphsAreDrawnWherePlainLettersWouldBe) {
    // The key names of the arrows and the quit, back and next texts use bytes
    // 2 to 6, 9 and 10 as pictures; each must be a visible glyph of line height.
    const FontTexture t = load("font-small");
    for (int symbol : {2, 3, 4, 5, 6, 9, 10}) {
        EXPECT_TRUE(hasInk(t, t.regions[symbol])) << symbol;
        EXPECT_EQ(t.regions[symbol].height, t.regions['A'].height) << symbol;
    }
}

}  // namespace
