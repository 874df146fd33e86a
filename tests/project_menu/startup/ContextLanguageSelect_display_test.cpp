// The first start's language question: the column of flags, Escape and
// clicks beside the flags doing nothing, the name shown beside the hovered
// flag, and a click with any button choosing and ending the question.
#include "ContextLanguageSelect.h"

#include <gtest/gtest.h>

#include "KeyCodes.h"
#include "LanguageFlag.h"
#include "MenuEngine.h"

namespace {}  // namespace

class LanguageQuestion : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        // Five 64 x 40 flags side by side, each a dark colour of its own.
        writeTGA("flags.tga", 320, 40, [](int x, int) { return 0xFF000000u | uint32_t(20 + 30 * (x / 64)) << 8; });
        writeRegions("flags.tga",
                     {{0, 0, 64, 40}, {64, 0, 64, 40}, {128, 0, 64, 40}, {192, 0, 64, 40}, {256, 0, 64, 40}});
        Loader::registerImage("languageFlags", new Texture(JString("flags.tga"), 0));
        jov()->defaultLanguage = -1;
        question = new ContextLanguageSelect();
        stack->pushContext(question);
        frame();
    }
    std::vector<LanguageFlag*> flags() const {
        std::vector<LanguageFlag*> all;
        for (BasicLink* node = question->head; node != nullptr; node = node->next)
            if (auto* flag = dynamic_cast<LanguageFlag*>(static_cast<JovBase*>(node))) all.push_back(flag);
        return all;
    }
    // Lit pixels right of the flag column, in a band around the row.
    int nameInk(int row) {
        draw();
        const auto shot = readBack();
        int n = 0;
        for (int y = row - 12; y <= row + 12; ++y)
            for (int x = 320 + 60; x < 640; ++x) n += (pixelAt(shot, x, y) & 0xFF) > 200 ? 1 : 0;
        return n;
    }

    ContextLanguageSelect* question = nullptr;
};

TEST_F(LanguageQuestion, FiveFlagsInAColumnEnglishOnTopOnDarkBlue) {
    ASSERT_EQ(flags().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(flags()[size_t(i)]->language, i);
        EXPECT_EQ(flags()[size_t(i)]->position.y, float(150 - 75 * i));
        EXPECT_EQ(flags()[size_t(i)]->position.x, 0.0f);
    }
    EXPECT_EQ(question->clearColor.getWord(), JColor(0, 16, 48, 255).getWord());
    EXPECT_TRUE(question->bDeleteWhenFinished);
    EXPECT_EQ(question->pPreLayer, nullptr);
}

TEST_F(LanguageQuestion, EscapeAndClicksBesideTheFlagsDoNothing) {
    setKey(DIK_ESCAPE, true);
    frame();
    setKey(DIK_ESCAPE, false);
    frame();
    click(200.0f, 0.0f);
    click(0.0f, 110.0f);  // between English and French
    EXPECT_EQ(stack->getTop(), question);
    EXPECT_FALSE(question->bFinished);
    EXPECT_EQ(jov()->defaultLanguage, -1);
}

TEST_F(LanguageQuestion, TheHoveredFlagShowsItsLanguagesOwnName) {
    pointAt(200.0f, -75.0f);
    frame();
    EXPECT_EQ(nameInk(240 + 75), 0);
    pointAt(10.0f, -75.0f);  // Italian
    frame();
    EXPECT_TRUE(flags()[3]->bHovered);
    EXPECT_GT(nameInk(240 + 75), 30) << "Italiano beside the flag";
    EXPECT_EQ(nameInk(240), 0) << "not beside the others";
    pointAt(200.0f, -75.0f);
    frame();
    EXPECT_EQ(nameInk(240 + 75), 0) << "gone when the mouse leaves";
}

TEST_F(LanguageQuestion, AClickWithAnyButtonChoosesAndEndsTheQuestion) {
    for (int button = 0; button < 4; ++button) {
        jov()->defaultLanguage = -1;
        question->bFinished = false;
        pointAt(-20.0f, 5.0f);  // German
        jov()->input->mouseButtons[button] = 1;
        frame();
        jov()->input->mouseButtons[button] = 0;
        EXPECT_EQ(jov()->defaultLanguage, 2) << "button " << button;
        EXPECT_TRUE(question->bFinished) << "button " << button;
    }
    frame();
    EXPECT_EQ(stack->getTop(), nullptr) << "popped and deleted at the next frame";
    question = nullptr;
}
