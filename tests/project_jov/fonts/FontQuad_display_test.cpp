// The quad font and its string cache in a window, on the generated font
// textures: drawn text is compared pixel by pixel with the glyphs composed
// in software from the same pictures at the places the layout rules give.
#include "FontQuad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Camera.h"
#include "FontDisplay.h"
#include "FontQuadCacheEntry.h"
#include "GraphicsEngine.h"
#include "JovGraphics.h"
#include "Logger.h"
#include "MemoryImageFile.h"
#include "MemoryIniFile.h"
#include "Quad.h"
#include "Renderable.h"
#include "Texture.h"

namespace {

using fonttest::Canvas;
using fonttest::FontDisplay;

TEST_F(FontDisplay, SymbolsAreNumberedPastTheSkippedSpace) {
    FontQuad* small = smallFont();
    Texture* texture = static_cast<Texture*>(root->head);
    ASSERT_EQ(texture->skins.size(), 256u);
    EXPECT_EQ(small->symbolData[31].pQuad, texture->skins[31]);
    EXPECT_EQ(small->symbolData[32].pQuad, nullptr);  // its placeholder region is passed over
    EXPECT_EQ(small->symbolData[33].pQuad, texture->skins[33]);
    EXPECT_EQ(small->symbolData[0xFE].pQuad, texture->skins[0xFE]);
    // 0xFF does not use its own skin: it shares the quad of y and adds the one of 0xA8 as its
    // accent.
    EXPECT_EQ(small->symbolData[0xFF].pQuad, texture->skins['y']);  // a composite letter
    EXPECT_EQ(small->symbolData[0xFF].pAccentQuad, texture->skins[0xA8]);
    EXPECT_EQ(small->nextSymbolToLoad, 256);
    EXPECT_EQ(small->capHeight, int(small->symbolData['A'].pQuad->height));
    EXPECT_EQ(small->lineHeight, int(small->symbolData['A'].pQuad->height));  // cells share one height
    // A glyph drawn at a point has its top-left corner there.
    EXPECT_FLOAT_EQ(small->symbolData['A'].pQuad->origin.x, -small->symbolData['A'].pQuad->width / 2.0f);
    EXPECT_FLOAT_EQ(small->symbolData['A'].pQuad->origin.y, small->symbolData['A'].pQuad->height / 2.0f);

    FontQuad tiny;
    Texture* tinyTexture = loadTexture("font-tiny");
    // The same texture is numbered in two ways. Starting at 33, skin 0 becomes symbol 33; starting
    // at 32, skin 0 falls on the space and is dropped, so symbol 33 gets skin 1.
    tiny.addSourceTexture(tinyTexture);  // begins at the font's own start, 33
    EXPECT_EQ(tiny.symbolData[33].pQuad, tinyTexture->skins[0]);
    FontQuad fromSpace;
    fromSpace.addSourceTexture(tinyTexture, 32);  // the first skin is passed over
    EXPECT_EQ(fromSpace.symbolData[33].pQuad, tinyTexture->skins[1]);

    FontQuad large;
    large.addSourceTexture(loadTexture("font-large-1"), 0);
    // Without a start value the second texture continues at nextSymbolToLoad, so the two halves
    // must be added in this order.
    large.addSourceTexture(loadTexture("font-large-2"));
    EXPECT_EQ(large.nextSymbolToLoad, 256);
    EXPECT_NE(large.symbolData[0xFF].pQuad, nullptr);
    EXPECT_EQ(large.symbolData[32].pQuad, nullptr);
}

TEST_F(FontDisplay, AlignmentFlagsMoveThePen) {
    FontQuad* f = smallFont();
    const JString text = "Wave 7";
    const int w = f->getTextSize(text).width;
    // Offsets are in pixels with y pointing up. The horizontal flags add up: for a width of 41,
    // flag 4 moves the pen 20 to the left, 8 moves it 41, and 12 moves it 61. Flags 1 and 2 do not
    // move it, so the last row shows the capHeight of 0x40 alone.
    struct Case {
        std::uint32_t flags;
        int dx, dy;
    } cases[] = {
        {0x80, 0, 0},
        {0x80 | 4, -(w / 2), 0},
        {0x80 | 8, -w, 0},
        {0x80 | 12, -w - w / 2, 0},
        {0x80 | 0x10, 0, f->lineHeight / 2},
        {0x80 | 0x20, 0, f->lineHeight},
        {0x80 | 0x40 | 1 | 2, 0, f->capHeight},
    };
    for (const Case& c : cases) {
        beginFrame();
        Renderable frame;
        frame.position = V3(-40, 30, 0);
        frame.updateVisuals();
        f->drawText(&frame, c.flags, text);
        Canvas expected;
        expected.text(*f, text, -40 + c.dx, 30 + c.dy);
        // Guards against a blank expectation, which a font that draws nothing would match.
        EXPECT_GT(expected.inked(), 60);
        EXPECT_EQ(mismatches(expected), 0) << "flags " << c.flags;
    }
}

TEST_F(FontDisplay, CachedAccentedAndSplitTextLooksLikeDirectText) {
    FontQuad* f = smallFont();
    const JString accented = "\xC9t\xE9 \xE0 Gen\xE8ve, gar\xE7on! \xD1o\xEBl";
    // A lead-in keeps the two halves of the wide text different, whatever the glyph widths.
    JString wide = "Wide: ";
    while (f->getTextSize(wide).width < 300) wide += "Sixteen letters ";
    for (const JString& text : {accented, wide}) {
        // 0x80 draws the glyphs directly and 0 goes through the cache. Both are held against the
        // same software picture, so the two paths must agree to the pixel.
        for (std::uint32_t flags : {0x80u, 0u}) {
            beginFrame();
            f->drawTextAt(V3(-300, 100, 0), JColor(255, 255, 255, 255), flags, text);
            Canvas expected;
            expected.text(*f, text, -300, 100);
            EXPECT_EQ(mismatches(expected), 0) << text << " flags " << flags;
        }
    }
    EXPECT_GT(f->getTextSize(wide).width, 255);
    EXPECT_GE(cacheEntries(), 1);
    int filled = 0;
    // A cache texture creates the entries for all its rows at once, so the rows that hold no text
    // yet are left out of the count.
    for (BasicLink* n = f->cacheEntries.head; n != nullptr; n = n->next)
        if (!static_cast<FontQuadCacheEntry*>(n)->text.empty()) ++filled;
    EXPECT_GE(filled, 3);  // the accented text and at least two halves of the wide one
}

TEST_F(FontDisplay, WideTextSplitsBeforeARunOfAccentedLetters) {
    FontQuad* f = smallFont();
    // The huge spacing makes a short text too wide for one 256-pixel row, so the split can be
    // followed byte by byte.
    f->symbolData['a'].spacing = 250;
    // The literal is cut in two because the letters e and f are hex digits and would otherwise be
    // read as part of the escape. The text has 10 bytes, so its middle is byte 5, the accented
    // letter; the split moves back to byte 4 and gives "abc " and a second half of 6 bytes.
    const JString text =
        "abc d\xE9"
        "efgh";  // byte 5 accented, byte 4 plain
    ASSERT_GE(f->getTextSize(text).width, 256);
    Renderable frame;
    f->drawText(&frame, 0, text);
    std::vector<std::string> cached;
    for (BasicLink* n = f->cacheEntries.head; n != nullptr; n = n->next)
        if (!static_cast<FontQuadCacheEntry*>(n)->text.empty())
            cached.push_back(static_cast<FontQuadCacheEntry*>(n)->text);
    // The first half is still too wide and splits into halves of under four bytes.
    EXPECT_EQ(cached, std::vector<std::string>{"d\xE9"
                                               "efgh"});
}

TEST_F(FontDisplay, EllipsisCutsToTheWidth) {
    FontQuad* f = smallFont();
    const JString text = "A rather long line of text";
    const int full = f->getTextSize(text).width;
    struct Case {
        // The widths cover a text that just fits, the smallest possible cut, an ordinary cut and a
        // width with hardly any room.
        int maxWidth;
    } cases[] = {{full}, {full - 1}, {60}, {3}};
    for (const Case& c : cases) {
        beginFrame();
        Renderable frame;
        f->drawTextEllipsis(&frame, 0x80, text, c.maxWidth);
        JString shown = text;
        if (c.maxWidth < full) {
            int limit = c.maxWidth - f->getTextSize("...").width;
            // getTextSize() replaces the pixel limit with the byte index of the cut, and the comma
            // operator makes that happen before substr() reads it. With no room left beside the
            // dots, the dots stand alone.
            shown = limit > 0 ? (f->getTextSize(text, &limit), text.substr(0, size_t(limit))) : JString();
            shown += "...";
            // The dots are drawn whole even where they do not fit, so the width is checked only
            // when they do.
            if (c.maxWidth >= f->getTextSize("...").width) {
                EXPECT_LE(f->getTextSize(shown).width, c.maxWidth);
            }
        }
        Canvas expected;
        expected.text(*f, shown, 0, 0);
        EXPECT_EQ(mismatches(expected), 0) << c.maxWidth << " " << shown;
    }
}

TEST_F(FontDisplay, DropShadowLiesTwoPixelsLowerUnderTheText) {
    FontQuad* f = smallFont();
    const JString text = "Shadow";
    for (bool shadows : {true, false}) {
        graphics()->bTextShadows = shadows;
        // A black shadow would not show on black, hence the grey background. At alpha 64/255 the
        // shadow turns 128 into about 96.
        beginFrame(128.0f);
        f->drawTextShadowedAt(V3(10, 10, 0), JColor(255, 255, 255, 255), 0x80, text, V3(0, -2, 0), JColor(0, 0, 0, 64));
        Canvas expected;
        expected.fill(128.0f);
        // Order matters in the expected picture: the shadow goes first, at y 10 - 2 = 8, so that
        // the text covers it where they overlap.
        if (shadows) expected.text(*f, text, 10, 8, 0.0f, 64.0f / 255.0f);
        expected.text(*f, text, 10, 10);
        EXPECT_EQ(mismatches(expected), 0) << "shadows " << shadows;
    }
}

TEST_F(FontDisplay, CachedStringIsReusedAndExpiresAfterItsFrames) {
    FontQuad* f = smallFont();
    Renderable frame;
    // Each row takes one line plus a spare pixel, so a line height of 15 would give 256 / 16 = 16
    // rows.
    const int rows = 256 / (f->lineHeight + 1);
    auto entryOf = [&](const JString& text) -> FontQuadCacheEntry* {
        for (BasicLink* n = f->cacheEntries.head; n != nullptr; n = n->next)
            if (static_cast<FontQuadCacheEntry*>(n)->text == text) return static_cast<FontQuadCacheEntry*>(n);
        return nullptr;
    };
    // The frame count is set by hand throughout, which makes the expiry exact to the frame.
    jov()->frameCount = 10;
    f->drawText(&frame, 0, "abcd");
    EXPECT_EQ(f->cacheTextures.getCount(), 1);
    EXPECT_EQ(cacheEntries(), rows);
    EXPECT_NE(logText().find(format("createCacheTexture(): Creating new cache texture (%d cache entries).", rows)),
              std::string::npos);
    FontQuadCacheEntry* first = entryOf("abcd");
    ASSERT_EQ(first, f->cacheEntries.head);
    f->drawText(&frame, 0, "abcd");  // same frame, and every frame: one entry
    f->drawText(&frame, 0, "abc");   // three bytes: drawn directly
    EXPECT_EQ(entryOf("abc"), nullptr);
    jov()->frameCount = 12;  // kept through frame 10 + cacheTTLframes
    f->drawText(&frame, 0, "efgh");
    EXPECT_EQ(entryOf("abcd"), first);
    // "abcd" was last used in frame 10 and is protected through 12, so the new text has to take
    // the second entry.
    EXPECT_EQ(entryOf("efgh"), f->cacheEntries.getNth(1));
    jov()->frameCount = 20;  // old but not refilled: used as it is
    f->drawText(&frame, 0, "abcd");
    EXPECT_EQ(entryOf("abcd"), first);
    // Reuse renews the protection even after it ran out, so the entry is now kept through frame
    // 22.
    EXPECT_EQ(first->lastUsedFrame, 20);
    jov()->frameCount = 23;  // free again from frame 20 + 2 + 1
    f->drawText(&frame, 0, "ijkl");
    // The entry of "efgh", last used in frame 12, is free as well and is older. The search takes
    // the first free entry in list order, not the one unused for longest.
    EXPECT_EQ(entryOf("ijkl"), first);
    EXPECT_EQ(entryOf("abcd"), nullptr);
    // A refilled row shows the new string only.
    beginFrame();
    f->drawText(&frame, 0, "ijkl");
    Canvas expected;
    expected.text(*f, "ijkl", 0, 0);
    EXPECT_EQ(mismatches(expected), 0);

    // Every row protected: a second texture.
    for (int i = 0; i < rows; ++i) f->drawText(&frame, 0, format("row %d", i));
    EXPECT_EQ(f->cacheTextures.getCount(), 2);
    delete font;
    // The font is deleted early because its destructor writes the usage line checked below; the
    // fixture's pointer is cleared so that it does not dangle.
    font = nullptr;
    EXPECT_NE(logText().find(format("~FontQuad(): Cache usage: 2 textures (%d entries).", 2 * rows)),
              std::string::npos);
}

// The longest lifetime the configuration allows, near the end of the frame count.
TEST_F(FontDisplay, CacheLifetimeHoldsAtTheEndOfTheFrameCount) {
    FontQuad* f = smallFont();
    f->cacheTTLframes = 100000;
    Renderable frame;
    // Adding the lifetime to this frame passes INT32_MAX. In 32 bits the sum would wrap to a
    // negative number and "abcd" would look expired, so the age has to be compared without that
    // overflow.
    jov()->frameCount = INT32_MAX - 5;
    f->drawText(&frame, 0, "abcd");
    jov()->frameCount = INT32_MAX;
    f->drawText(&frame, 0, "efgh");
    const auto* first = static_cast<FontQuadCacheEntry*>(f->cacheEntries.head);
    EXPECT_EQ(first->text, "abcd");
    EXPECT_EQ(static_cast<FontQuadCacheEntry*>(first->next)->text, "efgh");
}

TEST_F(FontDisplay, LostPresentationDropsTheCacheWithoutBreakingTheEnginesWalk) {
    FontQuad* f = smallFont();
    Renderable frame;
    // All 40 texts are drawn in the same frame, so none may replace another and one texture has
    // too few rows.
    for (int i = 0; i < 40; ++i) f->drawText(&frame, 0, format("text %d", i));
    ASSERT_GE(f->cacheTextures.getCount(), 2);
    notifyEveryObject(3, 2);
    notifyEveryObject(2, 1);
    EXPECT_EQ(f->cacheTextures.getCount(), 0);
    EXPECT_EQ(cacheEntries(), 0);
    notifyEveryObject(1, 2);
    notifyEveryObject(2, 3);
    // Remembers the end of the log, so that the message from the first textures cannot satisfy the
    // search below. The cache is rebuilt by the next drawing.
    const size_t before = logText().size();
    beginFrame();
    f->drawText(&frame, 0, "again");
    EXPECT_EQ(f->cacheTextures.getCount(), 1);
    EXPECT_NE(logText().find("Creating new cache texture", before), std::string::npos);
    Canvas expected;
    expected.text(*f, "again", 0, 0);
    EXPECT_EQ(mismatches(expected), 0);
}

TEST_F(FontDisplay, GlyphsFromAHalvedPictureAreDrawnOneByOne) {
    // A 512-pixel strip of eight glyphs is halved to fit the 256 texture; its
    // regions still name full-size pixels, which the cache cannot copy from.
    writeTGA("gfx/font/wide.tga", 512, 16, [](int x, int y) -> uint32_t {
        // Each 64-pixel cell holds one bar, in columns 9 to 39 and rows 3 to 13; the rest is fully
        // transparent.
        return (x % 64 > 8 && x % 64 < 40 && y > 2 && y < 14) ? 0xFFFFFFFFu : 0x00FFFFFFu;
    });
    std::string ini;
    for (int i = 0; i < 8; ++i) ini += format("[Skin %d]\nleft=%d\ntop=0\nwidth=64\nheight=16\n", i, i * 64);
    testsupport::writeWholeFile("gfx/font/wide.tga.ini", ini);
    Texture* texture = loadTexture("wide");
    ASSERT_EQ(texture->scaleFactor, 2);
    font = new FontQuad();
    font->addSourceTexture(texture, 'a');
    EXPECT_FALSE(font->canUseCache());
    beginFrame();
    Renderable frame;
    frame.position = V3(-250, 0, 0);
    frame.updateVisuals();
    font->drawText(&frame, 0, "abcdefgh");
    EXPECT_EQ(font->cacheTextures.getCount(), 0);
    EXPECT_EQ(cacheEntries(), 0);
    const std::vector<uint32_t> shot = readBack();
    // The window's centre is (320, 240), so the first glyph starts at x = 320 - 250 = 70. Column
    // 20 of the cell lies in the bar and column 4 left of it, which shows that the glyph keeps its
    // full size although the picture was halved.
    EXPECT_GT(pixelAt(shot, 320 - 250 + 20, 240 + 8) & 0xFF, 200u);  // inside the first glyph's bar
    EXPECT_EQ(pixelAt(shot, 320 - 250 + 4, 240 + 8) & 0xFF, 0u);
}

}  // namespace
