// The country chooser on a screen: arrows step through the list sorted by
// code without wrapping, a typed letter over it jumps to the next code with
// that letter, and every change writes the code and the globe vector.
#include "MenuCountry.h"

#include <gtest/gtest.h>

#include <string>

#include "KeyCodes.h"
#include "MenuEngine.h"

class CountryChooser : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        screen = new Context();
        chooser = new MenuCountry(0.0f, 0.0f, 0.0f, "Country", "", &position);
        screen->addTail(chooser);
        stack->pushContext(screen);
        frame();
    }
    std::string code() const { return std::string(root->config.countryCode, 2); }
    void clickRightArrow() { click(192.0f - 24.0f, 0.0f); }

    std::int32_t position = 0;
    Context* screen = nullptr;
    MenuCountry* chooser = nullptr;
};

TEST_F(CountryChooser, TheRightArrowStepsByCodeAndStopsAtTheEnd) {
    EXPECT_EQ(chooser->width(), 384.0f);
    EXPECT_EQ(code(), "--") << "nothing written before a change";
    clickRightArrow();
    EXPECT_EQ(position, 1);
    EXPECT_EQ(code(), "AD");
    EXPECT_TRUE(chooser->wasClicked());
    const V3 andorra = CountryTable::globeVector(CountryTable::entry(5));
    EXPECT_EQ(root->config.countryVector.x, andorra.x);
    EXPECT_EQ(root->config.countryVector.y, andorra.y);

    position = 240;
    clickRightArrow();
    EXPECT_EQ(position, 240) << "no wrap";
    EXPECT_EQ(code(), "ZW");
}

TEST_F(CountryChooser, TypedLettersJumpOnlyWhileTheMouseIsOver) {
    position = 3;  // AF
    pointAt(0.0f, 0.0f);
    for (const char* expected : {"ZA", "ZM", "ZW", "ZA"}) {
        typeKey(DIK_Z, 'z');
        EXPECT_EQ(code(), expected);
    }
    EXPECT_TRUE(chooser->wasClicked());
    typeKey(DIK_X, 'x');
    EXPECT_EQ(code(), "ZA") << "no code begins with x: the same country is written again";
    EXPECT_TRUE(chooser->wasClicked()) << "but it still counts as a change";

    pointAt(0.0f, 200.0f);
    typeKey(DIK_Z, 'z');
    EXPECT_EQ(code(), "ZA");
    EXPECT_FALSE(chooser->wasClicked());
}

TEST_F(CountryChooser, AStoredPositionOutsideTheListShowsNotSpecifiedUntilAClick) {
    position = 500;
    EXPECT_EQ(chooser->currentEntry(), 0);
    draw();  // shows "-- (not specified)" without reading past the list
    clickRightArrow();
    EXPECT_EQ(position, 240);
    EXPECT_EQ(code(), "ZW");
}
