// The generated fonts as the loader builds them, laid out by the quad font's
// own rules: where the composite letters put their accents, and how wide a
// word space is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GeneratedFonts.h"
#include "TestEngine.h"

namespace {

using fontdata::Box;
using fontdata::BuiltFont;
using fontdata::Glyph;

class FontLayout : public TestEngine {};

bool isCapital(int letter) { return letter == 0x9F || (letter >= 0xC0 && letter < 0xE0); }

std::string hex(int b) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

TEST_F(FontLayout, AccentsSitCentredJustAboveTheirLetter) {
    const std::vector<int> letters = fontdata::accentedLettersInUse();
    ASSERT_GE(letters.size(), 10u) << "the language tables use more accented letters than that";
    for (const fontdata::Recipe& recipe : fontdata::recipes()) {
        if (!recipe.composites) continue;
        SCOPED_TRACE(recipe.name);
        BuiltFont built(recipe);
        const int capHeight = built.glyphOf('H')->ink().bottom - built.glyphOf('H')->ink().top;
        // Room between accent and letter: at least a pixel, at most a fifth of a capital.
        const int widestGap = std::max(2, (capHeight + 2) / 5);
        // Where the recipe lowers small letters' accents further than the face's
        // small letters sit below its capitals, the capitals' accents must sit
        // higher by the difference, or the small letters' would touch.
        const int xDrop = built.glyphOf('x')->ink().top - built.glyphOf('H')->ink().top;
        const int capitalRise = std::max(0, recipe.accentLower - recipe.accentUpper - xDrop - 1);
        for (int letter : letters) {
            SCOPED_TRACE(hex(letter));
            const FontQuad::Symbol& s = built.font.symbolData[letter];
            const Glyph* base = built.glyphOf(letter);
            const Glyph* accent = built.accentOf(letter);
            ASSERT_NE(base, nullptr);
            ASSERT_NE(accent, nullptr);
            const Box letterInk = base->ink();
            Box accentInk = accent->ink();
            // The accent's top-left corner lies at (accentDx, accentDy) from the pen, y up.
            accentInk.left += s.accentDx, accentInk.right += s.accentDx;
            accentInk.top -= s.accentDy, accentInk.bottom -= s.accentDy;
            ASSERT_FALSE(letterInk.empty());
            ASSERT_FALSE(accentInk.empty());
            EXPECT_LE(std::fabs(accentInk.centreX() - letterInk.centreX()), 1.0)
                << "accent x " << accentInk.left << ".." << accentInk.right << ", letter x " << letterInk.left << ".."
                << letterInk.right;
            if (letter == 0xC7 || letter == 0xE7) {
                // The cedilla hangs from the foot of the letter.
                EXPECT_GE(accentInk.top, letterInk.bottom - 1);
                EXPECT_LE(accentInk.top, letterInk.bottom + 1);
                continue;
            }
            const int gap = letterInk.top - accentInk.bottom;
            // Over a small letter the accent may sit as high as over a capital.
            const int xHeightRoom = isCapital(letter) ? capitalRise
                                                      : std::max(0, letterInk.top - built.glyphOf('H')->ink().top);
            EXPECT_GE(gap, 1) << "the accent touches its letter";
            EXPECT_LE(gap, widestGap + xHeightRoom) << "the accent floats above its letter";
        }
    }
}

// The plain letter under an accented one (0xC0 to 0xFF and 0x9F).
int baseLetter(int letter) {
    static const char* const bases = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
    if (letter >= 0xEC && letter <= 0xEF) return 0x7F;  // the dotless i
    return letter == 0x9F ? 'Y' : bases[letter - 0xC0];
}

TEST_F(FontLayout, TheFontWithoutCompositesHoldsWholeAccentedLetters) {
    // Its accented letters are drawn whole by the face: their accents must not
    // be cut off by the top of the line.
    BuiltFont built(fontdata::recipes().front());
    ASSERT_FALSE(built.recipe.composites);
    for (int letter : fontdata::accentedLettersInUse()) {
        SCOPED_TRACE(hex(letter));
        const Glyph* whole = built.glyphOf(letter);
        const Glyph* base = built.glyphOf(baseLetter(letter));
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(base, nullptr);
        const int letterTop = base->ink(40).top;
        Glyph accent = *whole;
        for (int y = letterTop; y < accent.height; ++y)
            for (int x = 0; x < accent.width; ++x) accent.alpha[static_cast<std::size_t>(y * accent.width + x)] = 0;
        const Box accentInk = accent.ink(40);
        if (letter == 0xC7 || letter == 0xE7) continue;  // the cedilla hangs below
        ASSERT_FALSE(accentInk.empty()) << "no accent above the letter";
        EXPECT_GT(accentInk.top, 0) << "the accent reaches the top of the line and is cut";
        EXPECT_LE(std::fabs(accentInk.centreX() - base->ink().centreX()), 1.0);
    }
}

}  // namespace

namespace {

// The empty columns between the ink of the first and the last letter of a
// text set with the font's advances.
int inkGap(const BuiltFont& built, const std::string& text) {
    const Glyph* left = built.glyphOf(static_cast<unsigned char>(text.front()));
    const Glyph* right = built.glyphOf(static_cast<unsigned char>(text.back()));
    const int rightPen = built.width(text.substr(0, text.size() - 1).c_str());
    return rightPen + right->ink().left - left->ink().right;
}

TEST_F(FontLayout, WordSpacesAreWideEnoughToSeparateWords) {
    // Between any two letters and after the marks that end a word, the space
    // leaves a gap of a quarter of the line's height or more.
    const std::string before = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:!?)";
    const std::string after = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789(";
    for (const fontdata::Recipe& recipe : fontdata::recipes()) {
        const std::string name = recipe.name;
        if (name == "large") continue;
        SCOPED_TRACE(name);
        BuiltFont built(recipe);
        const int wanted = (built.font.lineHeight + 3) / 4;
        std::string narrowest;
        int smallest = 1000;
        for (char l : before)
            for (char r : after) {
                const std::string pair = std::string(1, l) + " " + std::string(1, r);
                const int gap = inkGap(built, pair);
                if (gap < smallest) smallest = gap, narrowest = pair;
            }
        EXPECT_GE(smallest, wanted) << "\"" << narrowest << "\"";
        // And never narrower than a gap between the letters of a word, or words run together.
        int widest = 0, tightest = 1000;
        std::string loosest, closest;
        for (char l = 'a'; l <= 'z'; ++l)
            for (char r = 'a'; r <= 'z'; ++r) {
                const std::string pair = std::string(1, l) + std::string(1, r);
                const int gap = inkGap(built, pair);
                if (gap > widest) widest = gap, loosest = pair;
                if (gap < tightest) tightest = gap, closest = pair;
            }
        EXPECT_LE(widest, smallest) << "\"" << loosest << "\" against \"" << narrowest << "\"";
        if (name == "medium") continue;
        // The two text fonts' letters hug their ink, so at their size a pixel
        // more between two letters than between others splits a word ("pla yers").
        EXPECT_LE(widest - tightest, 1) << "\"" << loosest << "\" against \"" << closest << "\"";
        // In the small hints a word space must stand out from the letter gaps
        // by more than a pixel, and at this size two pixels between letters
        // already read as a break, so only a space of three letter gaps or
        // more keeps "sur la" from reading "surla".
        if (name == "small") {
            EXPECT_GE(smallest - widest, 2) << "\"" << loosest << "\" against \"" << narrowest << "\"";
            EXPECT_GE(smallest, 3 * widest) << "\"" << loosest << "\" against \"" << narrowest << "\"";
        }
    }
}

}  // namespace
