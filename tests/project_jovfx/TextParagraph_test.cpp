// Wrapping a text into lines and cutting lines into coloured phrases,
// measured with a font whose letters are 5 pixels apart and whose space is 4.
#include "TextParagraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExpectFatal.h"
#include "FontQuad.h"
#include "Quad.h"
#include "TestEngine.h"
#include "TextLine.h"
#include "TextPhrase.h"

namespace {

// Lays out text against a font built in memory, so that the expected widths can be added up by
// hand. A paragraph is a linked list of lines and a line is a linked list of phrases; the tests
// walk both and compare texts, widths and colours. Character 30, held here, opens a colour tag
// such as {FF8000} inside the text. Lines are cut at the width or at a bar, phrases at the tags.
const char MARK = char(30);

class TextLayout : public TestEngine {
protected:
    TextLayout() : font(std::make_unique<FontQuad>()) {
        for (int c = 33; c < 127; ++c) {
            if (c == '|') continue;
            glyphs.push_back(std::make_unique<Quad>());
            // A glyph 4 wide plus a spacing of 1 advances 5, so abc measures 15. The bar gets no
            // glyph, since it breaks the line instead of being drawn.
            glyphs.back()->setSize(4, 9);
            font->symbolData[c].pQuad = glyphs.back().get();
            font->symbolData[c].spacing = 1;
        }
    }
    // The font is dropped here while the quads its symbol table points to still exist.
    ~TextLayout() override { font.reset(); }

    // The lines' texts, markup and all phrases joined, and their widths.
    static std::vector<std::string> lines(const TextParagraph& p) {
        std::vector<std::string> out;
        for (BasicLink* l = p.head; l != nullptr; l = l->next) {
            // A line without phrases gives an empty string, which is how the second line of ab|
            // appears in the result.
            std::string text;
            for (BasicLink* ph = l->head; ph != nullptr; ph = ph->next) text += static_cast<TextPhrase*>(ph)->text;
            out.push_back(text);
        }
        return out;
    }

    std::vector<std::unique_ptr<Quad>> glyphs;
    std::unique_ptr<FontQuad> font;
};

using Lines = std::vector<std::string>;

TEST_F(TextLayout, WrapsAtTheWidthAndAtBars) {
    struct Case {
        const char* text;
        int maxWidth;
        Lines expected;
    } cases[] = {
        {"", 100, {}},
        {"a|b", 100, {"a", "b"}},
        {"ab|", 100, {"ab", ""}},
        {"|", 100, {"", ""}},
        {"abcdefghij", 20, {"abcdefghij"}},  // a lone word wider than the limit
        {"abc defg", 20, {"abc", "defg"}},   // 15 + 4 + 20 = 39 > 20: the space goes
        {"abc defg", 39, {"abc defg"}},      // exactly the limit fits
        {"abc defg", 38, {"abc", "defg"}},
        {"abc  defg", 20, {"abc ", "defg"}},         // "abc " is 19 wide: one space stays behind
        {"abcd  efg", 20, {"abcd", " efg"}},         // "abcd " is 24: the second space starts the next line
        {"ab cd ef|gh", 30, {"ab cd", "ef", "gh"}},  // the bar lies beyond the break
        {"ab|cd ef gh", 100, {"ab", "cd ef gh"}},
    };
    for (const Case& c : cases) {
        TextParagraph paragraph(c.text, font.get(), c.maxWidth);
        EXPECT_EQ(lines(paragraph), c.expected) << '"' << c.text << "\" in " << c.maxWidth;
        // The paragraph's width is that of its widest line and not the limit it was given; without
        // lines it is 0.
        int widest = 0;
        for (BasicLink* l = paragraph.head; l != nullptr; l = l->next)
            widest = std::max(widest, static_cast<TextLine*>(l)->width);
        EXPECT_EQ(paragraph.width, widest) << c.text;
    }
    TextParagraph lone("abcdefghij", font.get(), 20);
    EXPECT_EQ(lone.width, 50);
}

TEST_F(TextLayout, MarkupSplitsPhrasesAndDoesNotCountTowardsTheWidth) {
    // "ab" + markup + "cd": 20 pixels of letters; with the markup counted it
    // would not fit in 20.
    const std::string text = std::string("ab") + MARK + "{FF8000}cd" + MARK + "{000001}e f";
    TextParagraph paragraph(text, font.get(), 25);
    // The letters a to e take 25, exactly the limit. The space and f would make 34, so f moves to
    // a second line and the space is dropped.
    ASSERT_EQ(paragraph.getCount(), 2);
    auto* first = static_cast<TextLine*>(paragraph.head);
    ASSERT_EQ(first->getCount(), 3);
    const auto* p0 = static_cast<TextPhrase*>(first->getNth(0));
    const auto* p1 = static_cast<TextPhrase*>(first->getNth(1));
    const auto* p2 = static_cast<TextPhrase*>(first->getNth(2));
    EXPECT_EQ(p0->text, "ab");
    EXPECT_EQ(p0->color, TEXT_COLOR_DEFAULT);
    EXPECT_EQ(p1->text, "cd");
    EXPECT_EQ(p1->color, JColor(255, 128, 0, 255));
    EXPECT_EQ(p1->width, 10);
    EXPECT_EQ(p2->text, "e");
    EXPECT_EQ(p2->color, TEXT_COLOR_DEFAULT);
    EXPECT_EQ(first->width, 25);
    // The tag {000001} led back to the default colour, whose ARGB word is 1, so its alpha is 0
    // where {FF8000} gave 255.
    EXPECT_EQ(TEXT_COLOR_DEFAULT.getARGB(), 1u);
}

TEST_F(TextLayout, ColourEndsWithItsLineAndMarkupAloneMakesNoPhrase) {
    const std::string text = std::string(1, MARK) + "{00FF00}green grass" + MARK + "{0000FF}";
    TextParagraph paragraph(text, font.get(), 30);
    ASSERT_EQ(lines(paragraph), (Lines{"green", "grass"}));
    auto* second = static_cast<TextLine*>(paragraph.getNth(1));
    // The green tag stands on the first line, so the second starts again from the default colour.
    // The blue tag at its end has no letters after it and adds no phrase.
    ASSERT_EQ(second->getCount(), 1);
    EXPECT_EQ(static_cast<TextPhrase*>(second->head)->color, TEXT_COLOR_DEFAULT);
    EXPECT_EQ(static_cast<TextPhrase*>(paragraph.head->head)->color, JColor(0, 255, 0, 255));

    TextLine markupOnly(std::string(1, MARK) + "{123456}", font.get());
    EXPECT_EQ(markupOnly.getCount(), 0);
    EXPECT_EQ(markupOnly.width, 0);
}

TEST_F(TextLayout, UnreadableOrCutMarkupIsFatal) {
    EXPECT_JOV_FATAL(TextLine(std::string("a") + MARK + "[FF8000]b", font.get()),
                     "Couldn't extract markup from line '\\[FF8000\\]'");
    // Here the braces are right but the digits are not: the dots fill the tag up to its eight
    // characters, so the content fails in this case and the length in the next.
    EXPECT_JOV_FATAL(TextLine(std::string("a") + MARK + "{zz}....", font.get()), "Couldn't extract markup");
    EXPECT_JOV_FATAL(TextLine(std::string("a") + MARK + "{FF", font.get()), "Couldn't extract markup");
}

}  // namespace
