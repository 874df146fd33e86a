// The scroller: where rows go and how they are aligned, how they rise, fade
// at the edges and go, and the credits it is filled with.
#include "ContextScroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FontQuad.h"
#include "Language.h"
#include "RenderableText.h"
#include "ShellEngine.h"

// Supplies fonts of known size, 30 and 20 units high, so that the tests can work out row positions
// themselves. The scroller is ticked directly and not through a stack.
class Scroller : public ShellEngine {
protected:
    // A font of ten glyphs of the given size from '!' on.
    FontQuad* makeFont(const char* file, int glyphHeight) {
        // Ten glyphs of 8 units fill the width of 80. The picture and its regions are written
        // before the texture and font built from them.
        writeTGA(file, 80, glyphHeight, [](int, int) { return 0xFFFFFFFFu; });
        std::string regions;
        for (int i = 0; i < 10; ++i) {
            regions += "[Skin " + std::to_string(i) + "]\nleft=" + std::to_string(8 * i) +
                       "\ntop=0\nwidth=8\nheight=" + std::to_string(glyphHeight) + "\n";
        }
        // The regions go beside the picture under its full name plus ".ini", such as
        // "large.tga.ini".
        testsupport::writeWholeFile(std::string(file) + ".ini", regions);
        Texture* glyphs = new Texture(JString(file), 0);
        root->resourceRoot->addTail(glyphs);
        FontQuad* font = new FontQuad();
        font->addSourceTexture(glyphs, FontQuad::CONTINUE);
        root->resourceRoot->addTail(font);
        return font;
    }
    void SetUp() override {
        ShellEngine::SetUp();
        root->fontLarge = makeFont("large.tga", 30);
        root->fontMedium = makeFont("medium.tga", 20);
        scroller = std::make_unique<ContextScroller>();
    }
    void TearDown() override {
        // The scroller goes first, while the engine and the fonts its rows point to still exist.
        scroller.reset();
        ShellEngine::TearDown();
    }
    // Lists the rows in the order they were added. The unchecked cast relies on the scroller
    // holding nothing but text rows.
    std::vector<RenderableText*> rows() const {
        std::vector<RenderableText*> list;
        for (BasicLink* node = scroller->pLines->head; node != nullptr; node = node->next) {
            list.push_back(static_cast<RenderableText*>(node));
        }
        return list;
    }
    float width(const JString& text) const { return float(root->fontMedium->getTextSize(text).width); }

    std::unique_ptr<ContextScroller> scroller;
};

TEST_F(Scroller, RowsStartOnTheBottomEdgeAndGoDownByALineAndAHalf) {
    EXPECT_EQ(scroller->nextLineY, -240.0f);
    EXPECT_TRUE(scroller->bDeleteWhenFinished);
    scroller->addTitle("!!");
    // A row takes 1.15 times its font's line height: 34.5 for the title, which leads to -274.5,
    // then 23 for the blank row, which leads to -297.5. The nested casts repeat the rounding to
    // float after each step.
    EXPECT_FLOAT_EQ(scroller->nextLineY, float(-240.0 - 1.15 * 30));
    scroller->addLine("", "");
    EXPECT_FLOAT_EQ(scroller->nextLineY, float(float(-240.0 - 1.15 * 30) - 1.15 * 20)) << "a blank row advances too";
    scroller->placeLine("#", "", 7.0f, JColor(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(scroller->nextLineY, float(float(-240.0 - 1.15 * 30) - 1.15 * 20)) << "placing does not advance";

    const std::vector<RenderableText*> list = rows();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->pFont, root->fontLarge);
    EXPECT_EQ(list[0]->position.y, -240.0f);
    EXPECT_EQ(list[0]->alignment, 5);
    EXPECT_FALSE(list[0]->bShadow);
    // The third argument of placeLine is an offset from the next row's place: -297.5 + 7 is
    // -290.5.
    EXPECT_EQ(list[2]->position.y, scroller->nextLineY + 7.0f);
    EXPECT_EQ(list[2]->color.getWord(), JColor(1, 2, 3, 4).getWord());
}

TEST_F(Scroller, OneTextIsCentredAndTwoMeetAtTheCentreLine) {
    struct Case {
        const char* left;
        const char* right;
        const char* text;
        float x;
        int alignment;
    };
    // Two texts are joined by six blanks and shifted left by the left text plus three, so the
    // middle of the gap lies on x 0. A right text of one blank counts as a text, and an empty left
    // one still gets its gap.
    const Case cases[] = {
        {"", "", "", 0.0f, 5},
        {"!#", "", "!#", 0.0f, 4},
        {"!#", " ", "!#       ", -width("!#   "), 2},
        {"", "$%", "      $%", -width("   "), 2},
        {"!", "$", "!      $", -width("!   "), 2},
    };
    for (const Case& c : cases) {
        scroller->addLine(c.left, c.right);
        // Rows pile up over the cases, so the one just added is the last.
        const RenderableText* row = rows().back();
        EXPECT_EQ(row->text, c.text) << c.left << "|" << c.right;
        EXPECT_EQ(row->position.x, c.x) << c.left << "|" << c.right;
        EXPECT_EQ(row->alignment, c.alignment) << c.left << "|" << c.right;
        EXPECT_EQ(row->pFont, root->fontMedium);
    }
}

TEST_F(Scroller, RowsFadeInAboveTheBottomAndOutBelowTheTop) {
    struct Case {
        float y;
        int alpha;
    };
    // The 480-unit view: bottom edge -240, top edge 240.
    const Case cases[] = {{-240.0f, 0},  {-200.0f, 0},  {-170.0f, 127}, {-140.0f, 255}, {0.0f, 255},
                          {190.0f, 255}, {215.0f, 127}, {240.0f, 0},    {300.0f, 0}};
    // The next row's place stays at -240 because placing does not advance it, so an offset of y +
    // 240 lands on y itself.
    for (const Case& c : cases) scroller->placeLine("!", "", c.y + 240.0f, JColor(255, 255, 255, 255));
    scroller->tickContents(0.0, 0.0);
    const std::vector<RenderableText*> list = rows();
    ASSERT_EQ(list.size(), std::size(cases));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->position.y, cases[i].y) << "a frame of no time moves nothing";
        EXPECT_EQ(list[i]->color.alpha, cases[i].alpha) << cases[i].y;
        // A row with no alpha left is hidden as well, and shown again once it has some.
        EXPECT_EQ(list[i]->bHidden, cases[i].alpha == 0 ? 1 : 0) << cases[i].y;
        EXPECT_EQ(list[i]->bDeletePending, 0) << "none is more than 64 above the top";
    }
}

TEST_F(Scroller, RowsRiseThirtyUnitsASecondAndGoWellAboveTheTop) {
    // The first row starts at y 300 and the second at -240. One second lifts them to 330 and -210,
    // and 330 is past the limit of 240 + 64.
    scroller->placeLine("!", "", 240.0f + 300.0f, JColor(255, 255, 255, 255));
    scroller->placeLine("!", "", 0.0f, JColor(255, 255, 255, 255));
    scroller->tickContents(0.0, 1.0);
    std::vector<RenderableText*> list = rows();
    EXPECT_EQ(list[1]->position.y, -210.0f);
    EXPECT_EQ(list[0]->bDeletePending, 1) << "y 330 lies more than 64 above the top edge";
    // The tick before merely marked the row, so it could still be read above. The deletion comes
    // with the next walk over the list.
    scroller->tickContents(0.0, 0.0);
    EXPECT_EQ(rows().size(), 1u) << "the walk deleted it";
}

TEST_F(Scroller, TheCreditsAreTwelveRowsFromTheTextTables) {
    Language language;
    jov()->language = &language;
    language.setCurrentLanguage(0);
    scroller->addCredits();
    const std::vector<RenderableText*> list = rows();
    // The fixed indices below need all twelve rows, so a wrong count ends the test here.
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0]->text, language.getText(Language::PLUMORA));
    EXPECT_EQ(list[0]->pFont, root->fontLarge);
    EXPECT_EQ(list[1]->text, language.getText(Language::DUNMERE));
    EXPECT_EQ(list[2]->text, "");
    // A two-column credit: both texts share one row with the six blanks between them. Row 9 has an
    // empty left text and keeps the blanks.
    EXPECT_EQ(list[7]->text,
              JString(language.getText(Language::CREDITS1A3)) + "      " + language.getText(Language::CREDITS1B));
    EXPECT_EQ(list[9]->text, JString("      ") + language.getText(Language::CREDITS2B2));
    for (const RenderableText* row : list) EXPECT_EQ(row->color.getWord(), JColor(255, 255, 255, 255).getWord());
    // The Language is a local of this test, so the engine's pointer is cleared before it goes out
    // of scope.
    jov()->language = nullptr;
}
