// The credits screen: the version corner, the rows in the current language
// rising, the minute of its own time, and the keys, clicks and Escape that
// end it at once.
#include "ContextCredits.h"

#include <gtest/gtest.h>

#include "ContextMain.h"
#include "ContextScroller.h"
#include "KeyCodes.h"
#include "MenuEngine.h"
#include "RenderableText.h"

namespace {}  // namespace

// Opens the credits screen on the test engine's context stack, steps it with frames of chosen
// length, and checks what it shows and when it leaves the stack. The tests look for the version
// text in the screen's own linked list and for the rows in its scroller's list. The credits
// pointer is of use only while the screen is open, so the tests that let it close by itself set it
// to null afterwards.
class CreditsScreen : public MenuEngine {
protected:
    ContextCredits* open() {
        credits = new ContextCredits();
        stack->pushContext(credits);
        frame();
        return credits;
    }
    // The static_cast takes every node of the scroller's list to be a JovBase; the dynamic_cast
    // then keeps only the texts, in list order.
    std::vector<RenderableText*> rows() const {
        std::vector<RenderableText*> found;
        for (BasicLink* n = credits->pScroller->pLines->head; n != nullptr; n = n->next)
            if (auto* row = dynamic_cast<RenderableText*>(static_cast<JovBase*>(n))) found.push_back(row);
        return found;
    }
    bool rowsHold(const char* text) const {
        for (RenderableText* row : rows())
            if (row->text.find(text) != std::string::npos) return true;
        return false;
    }

    ContextCredits* credits = nullptr;
};

TEST_F(CreditsScreen, VersionInTheCornerAndRowsInTheCurrentLanguage) {
    for (int lang : {0, 2}) {
        language->setCurrentLanguage(lang);
        open();
        auto* version = dynamic_cast<RenderableText*>(static_cast<JovBase*>(credits->head));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text, "Dodazed v2.80");
        EXPECT_EQ(version->position.x, 316.0f);
        EXPECT_EQ(version->position.y, -238.0f);
        EXPECT_EQ(version->alignment, 0x28);
        EXPECT_FALSE(version->bShadow);
        EXPECT_TRUE(rowsHold(language->getText(Language::CREDITS3A))) << "language " << lang;
        // Closes this language's screen before the next round opens another.
        credits->bFinished = true;
        frame();
    }
    // Texts lie in blocks of STRING_COUNT per language, so language 2 starts at 2 * STRING_COUNT.
    // If both entries were equal, the loop above could not tell which language was shown.
    EXPECT_STRNE(language->texts[Language::CREDITS3A],
                 language->texts[2 * Language::STRING_COUNT + Language::CREDITS3A]);
}

TEST_F(CreditsScreen, RowsRiseAndTheScreenEndsAfterAMinuteOfItsOwnTime) {
    open();
    const float startY = rows().front()->position.y;
    for (int i = 0; i < 100; ++i) frame(0.05);
    EXPECT_NEAR(rows().front()->position.y, startY + 150.0f, 0.5f) << "five seconds at 30 px a second";
    // Long frames count only up to the engine's longest step.
    while (credits->time < 59.9) frame(1.0);
    EXPECT_EQ(stack->getTop(), credits);
    // Four steps of 0.05 s add 0.2 s, which takes 59.9 s past the limit of 60 s.
    for (int i = 0; i < 4; ++i) frame(0.05);
    EXPECT_EQ(stack->getTop(), nullptr) << "closed at 60 s";
    credits = nullptr;
}

TEST_F(CreditsScreen, FireKeysClicksAndEscapeEndItAtOnce) {
    struct Case {
        const char* what;
        int key;
    };
    // Key 0 marks the mouse case, which presses the button instead of a key.
    for (const Case& c :
         {Case{"space", DIK_SPACE}, Case{"left shift", DIK_LSHIFT}, Case{"escape", DIK_ESCAPE}, Case{"click", 0}}) {
        open();
        if (c.key != 0) setKey(c.key, true);
        if (c.key == 0) pressMouse(true);
        frame();
        // Key and button are released before the second frame, so the next case starts with
        // nothing held.
        setKey(c.key, false);
        pressMouse(false);
        frame();
        EXPECT_EQ(stack->getTop(), nullptr) << c.what << ": no question asked";
    }
    credits = nullptr;
}

TEST_F(CreditsScreen, TheMainMenusCreditsButtonOpensIt) {
    root->profiles.add(JString("Tester"));  // no profile question first
    stack->pushContext(new ContextMain());
    frame();
    click(0.0f, -120.0f);
    frame();
    EXPECT_NE(dynamic_cast<ContextCredits*>(stack->getTop()), nullptr);
}
