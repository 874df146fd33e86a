// The quad font's symbol table, measuring and composite letters, on glyphs
// of chosen sizes (no window: drawing only counts the glyphs it renders).
#include "FontQuad.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ExpectFatal.h"
#include "Jov.h"
#include "MemoryIniFile.h"
#include "Quad.h"
#include "Renderable.h"
#include "TestEngine.h"

namespace {

// Symbols hold plain pointers to quads that the fixture owns. A font declared inside a test is
// destroyed before the fixture, so its pointers stay valid, and the unique_ptr keeps each quad in
// place when the vector grows.
class FontQuadTest : public TestEngine {
protected:
    // Gives symbol s a glyph of w x h pixels with the font's default spacing.
    Quad* glyph(FontQuad& font, int s, float w, float h) {
        glyphs.push_back(std::make_unique<Quad>());
        Quad* quad = glyphs.back().get();
        quad->setSize(w, h);
        font.symbolData[s].pQuad = quad;
        // Overwrites any spacing set earlier, so a test that wants another value must set it after
        // this call.
        font.symbolData[s].spacing = font.defaultSpacing;
        return quad;
    }
    std::vector<std::unique_ptr<Quad>> glyphs;
};

// Takes numbers because some texts contain a zero byte, which would end a plain literal, and
// because a hex escape would swallow a following letter such as a.
JString bytes(std::initializer_list<int> values) {
    JString s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

TEST_F(FontQuadTest, DecodesPlainBytesAndEscapesToSymbols) {
    FontQuad font;
    // An escape is 0x1F and two bytes of 7 bits each, added to 256: 0x85 0xFF gives 256 + 5 * 128
    // + 127 = 1023. lastByte is where pos must end, on the last byte used and not after it, so a
    // caller steps on by one.
    struct Case {
        JString text;
        int symbol;
        int lastByte;
    } cases[] = {
        {"A", 'A', 0},
        {bytes({0xE9}), 0xE9, 0},
        {bytes({2}), 2, 0},
        {bytes({0x1F, 0x80, 0x80}), 256, 2},
        {bytes({0x1F, 0x85, 0xFF}), 1023, 2},
        {bytes({0x1F, 0x00, 0x05}), 261, 2},  // the high bits are not needed to decode
    };
    for (const Case& c : cases) {
        int pos = 0;
        EXPECT_EQ(font.decodeSymbol(c.text, pos), c.symbol) << c.symbol;
        EXPECT_EQ(pos, c.lastByte) << c.symbol;
    }
    // Beyond the table, or cut short by the end: no symbol, and no read past the text.
    for (const JString& bad : {bytes({0x1F, 0x86, 0x80}), bytes({0x1F, 0x80}), bytes({'a', 0x1F})}) {
        // The third text has its lone escape at byte 1, behind an ordinary letter, so decoding
        // starts there.
        int pos = bad[0] == 'a' ? 1 : 0;
        EXPECT_GE(font.decodeSymbol(bad, pos), FontQuad::NUMSYMBOLS);
        EXPECT_LT(pos, static_cast<int>(bad.size()));
        EXPECT_EQ(font.getSymbolSize(0xFFFF).width, font.defaultAdvance);
    }
    // The cut escape counts as one symbol of the default advance, as does the letter without a
    // glyph: 4 + 4 = 8.
    EXPECT_EQ(font.getTextSize(bytes({'a', 0x1F, 0x86})).width, 2 * font.defaultAdvance);
}

TEST_F(FontQuadTest, MeasuresAdvancesSpacingAndTallestGlyph) {
    FontQuad font;
    EXPECT_EQ(font.defaultAdvance, 4);
    EXPECT_EQ(font.defaultSpacing, 1);
    glyph(font, 'A', 6.9f, 10.7f);  // counts as 6 x 10
    glyph(font, 'g', 5, 13);
    font.symbolData['g'].spacing = 3;

    const TextSize spaces = font.getTextSize("  ");
    EXPECT_EQ(spaces.width, 8);
    EXPECT_EQ(spaces.height, 0);
    EXPECT_EQ(font.getSymbolSize('A').width, 6);
    EXPECT_EQ(font.getSymbolSize('A').height, 10);
    EXPECT_EQ(font.getSymbolSize(' ').width, 4);
    const TextSize ag = font.getTextSize("A g");
    // A glyph advances by its width plus its spacing, 6 + 1 for A and 5 + 3 for g, while a symbol
    // without glyph takes the default advance of 4 and no spacing. getSymbolSize() leaves the
    // spacing out.
    EXPECT_EQ(ag.width, 7 + 4 + 8);
    EXPECT_EQ(ag.height, 13);
    EXPECT_EQ(font.getTextSize("").width, 0);
    // The escape counts once, as a symbol without glyph.
    EXPECT_EQ(font.getTextSize(bytes({'A', 0x1F, 0x80, 0x80})).width, 7 + 4);
}

TEST_F(FontQuadTest, LimitGivesTheLongestPrefixThatFits) {
    FontQuad font;
    glyph(font, 'a', 4, 8);                                         // advance 5
    const JString text = bytes({'a', 'a', 0x1F, 0x80, 0x81, 'a'});  // widths 5 5 4 5 = 19
    struct Case {
        // limit goes in as pixels and, if the text is cut, comes back as a byte index. At 18 the
        // first three symbols take 5 + 5 + 4 = 14 and the last would make 19, so the cut is at
        // byte 5. At 13 the escape does not fit and the cut is at byte 2, so it is never split.
        int limit, width, newLimit;
    } cases[] = {
        {19, 19, 19},                 // the whole text fits: the limit stays
        {100, 19, 100}, {18, 14, 5},  // cut before the last symbol, at its byte index
        {13, 10, 2},                  // cut at the escape's first byte
        {9, 5, 1},      {4, 0, 0},   {-1, 0, 0},
    };
    for (const Case& c : cases) {
        int limit = c.limit;
        EXPECT_EQ(font.getTextSize(text, &limit).width, c.width) << c.limit;
        EXPECT_EQ(limit, c.newLimit) << c.limit;
    }
    // An empty text always fits, so the limit must come back as it was.
    int untouched = 7;
    font.getTextSize("", &untouched);
    EXPECT_EQ(untouched, 7);
}

TEST_F(FontQuadTest, MarkupDoesNotCountAndACutMarkerIsFatal) {
    FontQuad font;
    glyph(font, 'a', 4, 8);
    // The brace gets a large glyph on purpose: if a marker were measured as text, the width would
    // pass 15 and the height 8.
    glyph(font, '{', 20, 30);
    const JString marked = JString("aa") + char(30) + "{FF8000}" + "a" + char(30) + "{000001}";
    const TextSize size = font.getTextSizeWithMarkup(marked);
    EXPECT_EQ(size.width, 15);
    EXPECT_EQ(size.height, 8);
    EXPECT_EQ(font.getTextSizeWithMarkup("").width, 0);
    EXPECT_JOV_FATAL(font.getTextSizeWithMarkup(JString("a") + char(30) + "{FF80"), "markup");
}

TEST_F(FontQuadTest, CompositeLettersCentreTheAccentOverTheBase) {
    FontQuad font;
    font.accentOffsetUpper = 2;
    font.accentOffsetLower = 5;
    glyph(font, 'A', 7, 12);
    glyph(font, 'e', 6, 9);
    glyph(font, 0x7F, 2, 9);
    glyph(font, 0xB4, 3, 4);
    glyph(font, 0xB8, 5, 12);
    font.symbolData['A'].spacing = 2;

    // -999 asks for a computed offset; any other value is used as given, like the 7 further down.
    font.setCompositeChar(0xC1, 'A', 0xB4, -999, -999);
    const FontQuad::Symbol& a = font.symbolData[0xC1];
    EXPECT_EQ(a.pQuad, font.symbolData['A'].pQuad);
    EXPECT_EQ(a.pAccentQuad, font.symbolData[0xB4].pQuad);
    EXPECT_EQ(a.accentDx, 2);  // (1 + 7 - 3) / 2 = 2.5, truncated
    // The accent rises by its own height of 4 plus 1, less the offset of 2 for capitals, which
    // gives 3.
    EXPECT_EQ(a.accentDy, -2 + 4 + 1);
    EXPECT_EQ(a.spacing, 2);

    font.setCompositeChar(0xED, 0x7F, 0xB4, -999, -999);  // the dotless i counts as small
    EXPECT_EQ(font.symbolData[0xED].accentDx, 0);         // (1 + 2 - 3) / 2
    // The offset for small letters applies: -5 + 4 + 1 = 0.
    EXPECT_EQ(font.symbolData[0xED].accentDy, -5 + 4 + 1);
    font.setCompositeChar(0xE9, 'e', 0xB4, -999, 7);
    EXPECT_EQ(font.symbolData[0xE9].accentDx, 2);
    EXPECT_EQ(font.symbolData[0xE9].accentDy, 7);

    // 0x60 was given no glyph in this font, and a missing accent is fatal, not skipped.
    EXPECT_JOV_FATAL(font.setCompositeChar(0xC0, 'A', 0x60, -999, -999), "symbolData\\[c\\]\\.pAccentQuad!=NULL");
}

TEST_F(FontQuadTest, DefinesTheFiftyFourCompositeLetters) {
    FontQuad font;
    glyph(font, 0x60, 3, 3);
    glyph(font, 0x88, 5, 3);
    glyph(font, 0x98, 5, 2);
    glyph(font, 0xA8, 4, 2);
    glyph(font, 0xB0, 3, 3);
    glyph(font, 0xB4, 3, 3);
    glyph(font, 0xB8, 4, 14);
    // All bases and accents need a glyph before defineCompositeChars(), since a missing one is
    // fatal. There is no small i because 0x7F is its base, and the cast keeps the list of one
    // type, as the loop requires.
    for (int c : {'A', 'E', 'I', 'O', 'U', 'Y', 'N', 'C', 'a', 'e', 'o', 'u', 'y', 'n', 'c', char(0x7F)})
        glyph(font, c, 7, 10);
    font.defineCompositeChars();
    int composites = 0;
    for (int s = 0; s < FontQuad::NUMSYMBOLS; ++s)
        if (font.symbolData[s].pAccentQuad != nullptr) ++composites;
    EXPECT_EQ(composites, 54);
    // Most accents rise by their height plus 1, so 3 gives 4 and 2 gives 3. 0xB8 has a fixed dy of
    // 0; computed from its height of 14 it would be 15.
    struct Case {
        int code, base, accent, dy;
    } cases[] = {
        {0xC0, 'A', 0x60, 4}, {0xEC, 0x7F, 0x60, 4}, {0xDD, 'Y', 0xB4, 4}, {0xD1, 'N', 0x98, 3}, {0x9F, 'Y', 0xA8, 3},
        {0xE5, 'a', 0xB0, 4}, {0xC7, 'C', 0xB8, 0},  {0xE7, 'c', 0xB8, 0}, {0xFB, 'u', 0x88, 4},
    };
    for (const Case& c : cases) {
        const FontQuad::Symbol& s = font.symbolData[c.code];
        EXPECT_EQ(s.pQuad, font.symbolData[c.base].pQuad) << c.code;
        EXPECT_EQ(s.pAccentQuad, font.symbolData[c.accent].pQuad) << c.code;
        EXPECT_EQ(s.accentDy, c.dy) << c.code;
    }
    EXPECT_EQ(font.symbolData[0xC7].accentDx, 2);  // (1 + 7 - 4) / 2
}

TEST_F(FontQuadTest, DirectDrawingRendersEachGlyphAndAccentOnce) {
    FontQuad font;
    glyph(font, 'A', 7, 10);
    glyph(font, 0xB4, 3, 3);
    font.setCompositeChar(0xC1, 'A', 0xB4, -999, -999);
    Renderable frame;
    // Spaces have no glyph and render nothing. The five-byte text carries 0x80 to stay off the
    // cache, while the three bytes of "A A" are too short for it anyway.
    struct Case {
        JString text;
        std::uint32_t flags;
        int renders;
    } cases[] = {
        {"A A", 0, 2},
        {bytes({0xC1, ' ', 'A', 'A', 'A'}), 0x80, 5},  // four glyphs and one accent
        {"", 0x80, 0},
        {"  ", 5, 0},
    };
    for (const Case& c : cases) {
        // The counter keeps adding up, so it is reset before each text.
        jov()->statRenderables = 0;
        font.drawText(&frame, c.flags, c.text);
        EXPECT_EQ(jov()->statRenderables, c.renders) << c.text;
    }
}

TEST_F(FontQuadTest, CacheLifetimeComesFromTheConfiguration) {
    {
        FontQuad font;
        EXPECT_EQ(font.cacheTTLframes, 2);
        // With nothing configured, the constructor also stores its default of 2 in the
        // configuration.
        EXPECT_EQ(jov()->config->getInt("FontQuad", "cacheTTLframes"), 2);
        EXPECT_EQ(font.getRuntimeClass()->name, "FontQuad");
    }
    // Values from 0 to 100000 are accepted. Anything outside, such as -1 or 100001, is replaced by
    // 2 both in the font and in the configuration.
    struct Case {
        const char* held;
        std::int32_t ttl;
    } cases[] = {{"9", 9}, {"0", 0}, {"100000", 100000}, {"-1", 2}, {"100001", 2}, {"2147483647", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // The value is read when a font is constructed, so it has to be set before the next line.
        jov()->config->setString("FontQuad", "cacheTTLframes", c.held);
        FontQuad font;
        EXPECT_EQ(font.cacheTTLframes, c.ttl);
        EXPECT_EQ(jov()->config->getInt("FontQuad", "cacheTTLframes"), c.ttl);
    }
}

}  // namespace
