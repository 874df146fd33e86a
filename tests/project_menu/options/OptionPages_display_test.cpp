// The options hub and its pages on a live screen stack, reached from the main
// menu: each button opens its page, which pages apply the settings record when
// they are taken off the stack (and only then), the controls pages' bindings
// and fixed row, the video-mode range and the language button.
#include <gtest/gtest.h>

#include <functional>

#include "ContextDialog.h"
#include "ContextMain.h"
#include "ContextOptions.h"
#include "ContextOptionsControls.h"
#include "ContextOptionsGameplay.h"
#include "ContextOptionsGraphics.h"
#include "ContextOptionsSound.h"
#include "KeyCodes.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuEngine.h"
#include "MenuEnum.h"
#include "MenuKey.h"
#include "MenuLook.h"
#include "RenderableText.h"
#include "VirtualClock.h"

namespace {

// Opens the options screens by clicks, keys and direct pushes, then checks which screen is on top,
// which settings changed and when the record was applied. Applying is read off the timer:
// forgetApplied() sets a period of 0.5, and applied() looks for the 1/50 that an updateRate of 50
// gives, so a test sets that rate before it relies on either. Widgets are found by their place
// with itemAt() or simply clicked there. Together with x = 300, this height is where the pointer
// rests, clear of the items.
constexpr float AWAY_Y = -150.0f;

// Leaves the stack empty, so a test pushes the screens it needs and can expect a null top once
// they are closed.
class OptionPages : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        root->profiles.add(JString("Ada"));
        // A key row under the pointer would bind the next key pressed, so the pointer starts away
        // from them.
        pointAt(300.0f, AWAY_Y);
    }
    // The second frame, with the key up, makes a later press of the same key count as new and lets
    // a screen closed by the key leave the stack.
    void pressKey(int code) {
        setKey(code, true);
        frame();
        setKey(code, false);
        frame();
    }
    // The first child of the screen of the given kind standing at (x, y).
    template <class Item>
    static Item* itemAt(Context* screen, float x, float y) {
        for (BasicLink* node = screen->head; node != nullptr; node = node->next) {
            // The cast also accepts derived kinds, so the first match in list order wins where two
            // fit at the same place.
            auto* item = dynamic_cast<Item*>(node);
            // Exact float comparison works because the places are plain values such as 40 or -120
            // that a float holds exactly.
            if (item != nullptr && item->position.x == x && item->position.y == y) return item;
        }
        return nullptr;
    }
    // Whether the record was applied since: the frame period shows it.
    void forgetApplied() { jov()->timer.period = 0.5; }
    // Exact comparison is meant: the period must come from the same division. It says nothing
    // unless updateRate is 50.
    bool applied() const { return jov()->timer.period == 1.0 / 50; }

    // As a member it is in force before SetUp() runs and stays so for the whole test.
    testsupport::ScopedVirtualTime time{0};
};

TEST_F(OptionPages, TheMainMenuOpensTheHubWhoseButtonsOpenEachPage) {
    ContextMain* menu = push(new ContextMain());
    click(0.0f, -80.0f);
    ContextOptions* hub = topAs<ContextOptions>();
    ASSERT_NE(hub, nullptr);

    const struct {
        float y;
        std::function<bool(Context*)> isPage;
    } buttons[] = {
        {80.0f, [](Context* c) { return dynamic_cast<ContextOptionsGameplay*>(c) != nullptr; }},
        {40.0f, [](Context* c) { return dynamic_cast<ContextOptionsControls*>(c) != nullptr; }},
        {0.0f, [](Context* c) { return dynamic_cast<ContextOptionsGraphics*>(c) != nullptr; }},
        {-40.0f, [](Context* c) { return dynamic_cast<ContextOptionsSound*>(c) != nullptr; }},
    };
    for (const auto& b : buttons) {
        click(0.0f, b.y);
        EXPECT_TRUE(b.isPage(stack->getTop())) << b.y;
        click(-220.0f, -190.0f);  // Back
        // Compares with the first hub's pointer, so a newly made hub would not pass.
        EXPECT_EQ(stack->getTop(), hub) << b.y;
    }
    pressKey(DIK_ESCAPE);
    EXPECT_EQ(stack->getTop(), menu) << "Escape closes the hub";
}

TEST_F(OptionPages, TheLanguageButtonIsThereOnlyInMultiLanguageModeAndAsksAgainAtTheNextStart) {
    ContextOptions* single = push(new ContextOptions());
    EXPECT_EQ(single->pLanguageButton, nullptr);
    // Looks at the button's place as well, so a button that was added without being stored in the
    // field would also show.
    EXPECT_EQ(itemAt<MenuButton>(single, 0.0f, -120.0f), nullptr);
    pressKey(DIK_ESCAPE);

    // Set before the second hub is built; the first was made without it and has no button.
    jov()->bMultilanguage = true;
    // Any value but -1 would do here, so that the reset by the click can be seen.
    jov()->defaultLanguage = 2;
    ContextOptions* multi = push(new ContextOptions());
    ASSERT_NE(multi->pLanguageButton, nullptr);
    EXPECT_EQ(multi->pLanguageButton->position.y, -120.0f);
    click(0.0f, -120.0f);
    EXPECT_EQ(jov()->defaultLanguage, -1);
    EXPECT_EQ(language->currentLanguage, 0) << "the running program keeps its language";
    // It says so in a one-button dialog over the hub; Escape closes it and changes nothing more.
    auto* dialog = dynamic_cast<ContextDialog*>(stack->getTop());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, menulook::text(Language::CHANGELANGUAGE));
    EXPECT_EQ(dialog->text, menulook::text(Language::CHANGELANGUAGETEXT));
    EXPECT_NE(dialog->pButton1, nullptr);
    EXPECT_EQ(dialog->pButton2, nullptr);
    pressKey(DIK_ESCAPE);
    EXPECT_EQ(stack->getTop(), multi);
    EXPECT_EQ(jov()->defaultLanguage, -1);
}

TEST_F(OptionPages, ThePagesTheDevicesHoldApplyTheRecordWhenTakenOffTheStackOnly) {
    root->config.updateRate = 50;
    // The pages are made by functions, so a page is built only at its turn, after forgetApplied().
    const struct {
        const char* name;
        std::function<Context*()> make;
        bool applies;
    } pages[] = {
        {"hub", [] { return new ContextOptions(); }, false},
        {"gameplay", [] { return new ContextOptionsGameplay(); }, false},
        {"controls", [] { return new ContextOptionsControls(); }, true},
        {"player 2 controls", [] { return new ContextOptionsControls2(); }, false},
        {"graphics", [] { return new ContextOptionsGraphics(); }, true},
        {"sound", [] { return new ContextOptionsSound(); }, true},
    };
    for (const auto& p : pages) {
        // Comes before the page is built, so that applying in its constructor or first frame would
        // already fail the check ahead of Escape.
        forgetApplied();
        push(p.make());
        frame();
        EXPECT_FALSE(applied()) << p.name;
        pressKey(DIK_ESCAPE);
        EXPECT_EQ(stack->getTop(), nullptr) << p.name;
        EXPECT_EQ(applied(), p.applies) << p.name;
    }
}

TEST_F(OptionPages, PlayerOnesPageOpensPlayerTwosAndAppliesOnlyWhenItselfIsLeft) {
    root->config.updateRate = 50;
    Config& config = root->config;
    ContextOptionsControls* page1 = push(new ContextOptionsControls());
    // Forgotten only after page 1 is up, so what counts from here is covering it, opening page 2
    // and coming back.
    forgetApplied();
    click(174.0f, -190.0f);
    ContextOptionsControls2* page2 = topAs<ContextOptionsControls2>();
    ASSERT_NE(page2, nullptr);
    EXPECT_FALSE(applied()) << "player 1's page is only covered";

    // Player 2's fire row binds index 1; taking player 1's space unbinds it there.
    pointAt(0.0f, -40.0f);
    frame();
    pressKey(DIK_SPACE);
    EXPECT_EQ(config.keyCodes[Config::keyIndex(1, Config::ACTION_FIRE)], DIK_SPACE);
    // Zero stands for no key: binding Space for player 2 took it away from player 1, as one key
    // drives one control.
    EXPECT_EQ(config.keyCodes[Config::keyIndex(0, Config::ACTION_FIRE)], 0);
    // Moves off the key row and lets a frame see it before Back is clicked.
    pointAt(300.0f, AWAY_Y);
    frame();
    click(-220.0f, -190.0f);
    EXPECT_EQ(stack->getTop(), page1);
    EXPECT_FALSE(applied());

    // Escape over a key item closes the page and binds nothing.
    pointAt(0.0f, 120.0f);
    frame();
    // The whole record is kept, so a binding changed for either player would show, not just the
    // hovered row's.
    const Config::Record before = config.toRecord();
    pressKey(DIK_ESCAPE);
    EXPECT_EQ(stack->getTop(), nullptr);
    EXPECT_EQ(config.toRecord(), before);
    // Only now is player 1's page itself taken off, and the record applied.
    EXPECT_TRUE(applied());
}

TEST_F(OptionPages, ControlsRowsAreBoundInOrderAndTheInGameMenuRowIsFixed) {
    Config& config = root->config;
    ContextOptionsControls* page = push(new ContextOptionsControls());
    const int actions[] = {Config::ACTION_UP,    Config::ACTION_DOWN, Config::ACTION_LEFT,
                           Config::ACTION_RIGHT, Config::ACTION_FIRE, Config::ACTION_MISSILE};
    // Six rows, 40 apart, run from 120 down to -80; the fixed in-game menu row follows at -120.
    float y = 120.0f;
    for (int action : actions) {
        MenuKey* key = itemAt<MenuKey>(page, 0.0f, y);
        ASSERT_NE(key, nullptr) << y;
        // Compares addresses: a row edits the config's own entry in place, so a wrong index would
        // rebind another control.
        EXPECT_EQ(key->pValue, &config.keyCodes[Config::keyIndex(0, action)]) << y;
        EXPECT_EQ(key->width(), 192.0f);
        y -= 40.0f;
    }
    MenuItem* menuRow = itemAt<MenuItem>(page, 0.0f, -120.0f);
    ASSERT_NE(menuRow, nullptr);
    EXPECT_TRUE(menuRow->bDisabled);
    // The key's name is a separate text at the same place as the row, and the kind passed to
    // itemAt() tells them apart.
    RenderableText* escapeName = itemAt<RenderableText>(page, 0.0f, -120.0f);
    ASSERT_NE(escapeName, nullptr);
    EXPECT_EQ(escapeName->text, jov()->input->keyNames[DIK_ESCAPE]);
    // Without this, two empty names would satisfy the comparison above.
    EXPECT_FALSE(escapeName->text.empty());

    pointAt(0.0f, -120.0f);
    frame();
    const Config::Record before = config.toRecord();
    pressKey(DIK_LSHIFT);
    EXPECT_EQ(config.toRecord(), before) << "the fixed row takes no key";
}

TEST_F(OptionPages, VideoModesStartAt640x480OutsideDebugModeAndAStoredZeroShowsUntilClicked) {
    Config& config = root->config;
    config.resolution = 0;
    ContextOptionsGraphics* page = push(new ContextOptionsGraphics());
    MenuEnum* mode = itemAt<MenuEnum>(page, 224.0f, 80.0f);
    ASSERT_NE(mode, nullptr);
    // The range starts at 1 here, yet a stored 0 still has a text of its own and is shown as it
    // is.
    EXPECT_EQ(mode->minValue, 1);
    EXPECT_EQ(mode->shownStringId(), int(Language::ENUMVIDEOMODES0));
    draw();
    // The bar's left edge is 224 - 64 = 160, and 24 further in is 184, inside the arrow's circle.
    click(224.0f - 64.0f + 24.0f, 80.0f);  // the left arrow
    // The step goes from 0 to -1, and the clamp lifts it to the lowest allowed mode, 1.
    EXPECT_EQ(config.resolution, 1);
    pressKey(DIK_ESCAPE);

    // Changed before the new page is built, whose range then starts at 0.
    jov()->bRelease = false;
    ContextOptionsGraphics* debugPage = push(new ContextOptionsGraphics());
    mode = itemAt<MenuEnum>(debugPage, 224.0f, 80.0f);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->minValue, 0);
    click(224.0f - 64.0f + 24.0f, 80.0f);
    // The same arrow now steps from 1 to 0, which the wider range lets stand.
    EXPECT_EQ(config.resolution, 0);
    jov()->bRelease = true;
}

// Passes when nothing crashes or turns fatal: the stored numbers lie far outside the texts, bars
// and key names they select, and no picture is compared.
TEST_F(OptionPages, EveryPageDrawsWithARecordFullOfValuesOutOfRange) {
    Config& config = root->config;
    config.detailLevel = -9;
    config.resolution = 1 << 30;
    config.audioQuality = 77;
    config.difficulty = -1;
    config.soundVolume = 1 << 30;
    config.musicVolume = -5;
    for (int& code : config.keyCodes) code = 100000;
    // The list's type is spelled out because the five pages share only their base class. All five
    // are built before the first is pushed, with the bad values already in place.
    for (Context* page : std::initializer_list<Context*>{new ContextOptionsGameplay(), new ContextOptionsControls(),
                                                         new ContextOptionsControls2(), new ContextOptionsGraphics(),
                                                         new ContextOptionsSound()}) {
        push(page);
        draw();
        // Leaving the controls, graphics and sound pages also applies the record, so the bad
        // values go through that path too.
        pressKey(DIK_ESCAPE);
        EXPECT_EQ(stack->getTop(), nullptr);
    }
}

}  // namespace
