// The check that a font has a glyph for every symbol of the English, French,
// German and Italian texts, on small hand-made tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExpectFatal.h"
#include "FontCompleteness.h"
#include "FontQuad.h"
#include "Language.h"
#include "Quad.h"
#include "TestEngine.h"

namespace {

class FontCompletenessTest : public TestEngine {
protected:
    void TearDown() override {
        jov()->language = nullptr;
        language.reset();
        font.reset();
        glyph.reset();
    }

    // Every text empty but the given ones.
    void useTexts(const std::vector<std::pair<int, std::string>>& texts) {
        storage.clear();
        std::vector<const char*> table(Language::LANGUAGE_MAX * Language::STRING_COUNT, "");
        storage.reserve(texts.size());
        for (const auto& [index, text] : texts) {
            storage.push_back(text);
            table[std::size_t(index)] = storage.back().c_str();
        }
        language = std::make_unique<Language>(table.data());
        jov()->language = language.get();
    }
    static int at(int languageIndex, int id) { return languageIndex * Language::STRING_COUNT + id; }

    void giveGlyphs(const std::string& symbols) {
        for (unsigned char c : symbols) font->symbolData[c].pQuad = glyph.get();
    }

    std::unique_ptr<Quad> glyph = std::make_unique<Quad>();
    std::unique_ptr<FontQuad> font = std::make_unique<FontQuad>();
    std::unique_ptr<Language> language;
    std::vector<std::string> storage;
};

TEST_F(FontCompletenessTest, AFontWithEveryNeededGlyphPasses) {
    // Spaces and the colour-markup character need no glyph; the arrow keys'
    // symbols and the escape to symbols above 255 do.
    useTexts({{at(0, 10), "Ab c"},
              {at(1, 768),
               "\x1E"
               "cA"},
              {at(3, 0), "   "},
              {at(2, 5), "\x03\x04"},
              {at(0, 11), "b\x1F\x01\x02"}});
    giveGlyphs("Abc\x03\x04");
    font->symbolData[0x182].pQuad = glyph.get();
    verifyFontCompleteness(font.get());
    SUCCEED();
}

TEST_F(FontCompletenessTest, SpanishTextsAreNotChecked) {
    useTexts({{at(4, 20),
               "\xBF"
               "estas?"}});
    verifyFontCompleteness(font.get());
    SUCCEED();
}

TEST_F(FontCompletenessTest, TheFirstMissingGlyphIsFatalWithItsLanguageStringAndText) {
    useTexts({{at(3, 17), "ma~no"}, {at(0, 40), "Quit"}, {at(1, 2), "tout"}});
    giveGlyphs("Quitmano");
    EXPECT_JOV_FATAL_TEXT(verifyFontCompleteness(font.get()),
                          "Error: Font is missing character ~ (0x7e), needed for string 3-17 (ma~no).\n"
                          " Function: verifyFontCompleteness()");

    useTexts({{at(2, 30), "ab"}, {at(1, 700), "z"}, {at(0, 45), "\x02Quit"}});
    giveGlyphs("Quitab");
    EXPECT_JOV_FATAL_TEXT(verifyFontCompleteness(font.get()), "(0x02), needed for string 0-45 (\x02Quit).");
}

TEST_F(FontCompletenessTest, EscapedSymbolsAreCheckedByTheirNumber) {
    useTexts({{at(0, 3), "x\x1F\x01\x02"}});
    giveGlyphs("x");
    EXPECT_JOV_FATAL_TEXT(verifyFontCompleteness(font.get()), "(0x182), needed for string 0-3");

    // Beyond the symbol table: missing as well, not a read past it.
    useTexts({{at(0, 3), "x\x1F\x7F\x7F"}});
    EXPECT_JOV_FATAL_TEXT(verifyFontCompleteness(font.get()), "needed for string 0-3");
}

}  // namespace
