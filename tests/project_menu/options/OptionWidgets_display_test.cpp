// The option widgets on a live screen stack: the number's arrows, clamp and
// lack of wrap, the switch, the choice and volume bar with values a stored
// record may bring, the key binding's capture and unbinding rule, and the
// text field's allowed characters, length and cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "ContextMenu.h"
#include "Global.h"
#include "KeyCodes.h"
#include "Language.h"
#include "MenuBool.h"
#include "MenuEngine.h"
#include "MenuEnum.h"
#include "MenuInt.h"
#include "MenuKey.h"
#include "MenuString.h"
#include "MenuVolume.h"
#include "VirtualClock.h"

namespace {

// Where nothing stands.
constexpr float AWAY_X = 0.0f;
constexpr float AWAY_Y = -220.0f;

class OptionWidgets : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        screen = new ContextMenu();
        screen->bDeleteWhenFinished = true;
        stack->pushContext(screen);
        pointAt(AWAY_X, AWAY_Y);
        frame();
    }
    template <class Widget>
    Widget* add(Widget* widget) {
        screen->addTail(widget);
        return widget;
    }
    // A key down for one frame with the pointer where it is, then up.
    void pressKey(int code) {
        setKey(code, true);
        frame();
        setKey(code, false);
        frame();
    }
    Config& config() { return root->config; }

    ContextMenu* screen = nullptr;
};

TEST_F(OptionWidgets, NumberStepsByItsArrowsClampsAndNeverWraps) {
    // A 200-wide bar at the centre: arrow circles of radius 26 around x = -76 and 76.
    const struct {
        int min, max, step, start;
        float clickX;
        int expected;
    } cases[] = {
        {0, 5, 2, 4, 76.0f, 5},   // clamped to the top, not 6 and not 0
        {0, 5, 1, 0, -76.0f, 0},  // at the bottom: no wrap to 5
        {0, 5, 1, 5, 76.0f, 5},   // at the top: no wrap to 0
        {0, 5, 1, 3, -76.0f, 2},  {0, 5, 1, 3, 76.0f, 4}, {0, 5, 1, 3, -51.0f, 2},  // just inside the left circle
        {0, 5, 1, 3, -50.0f, 3},                                                    // on its rim: outside
        {0, 5, 1, 3, 0.0f, 3},                                                      // the middle changes nothing
        {1, 3, 1, 0, 0.0f, 1},     // a stored value below the range is clamped by any click
        {1, 3, 1, 99, -76.0f, 3},  // and one above it too, after the step
    };
    for (const auto& c : cases) {
        int value = c.start;
        MenuInt* item = add(new MenuInt(0.0f, 0.0f, 0.0f, JString(), JString(), &value, c.min, c.max, c.step));
        click(c.clickX, 0.0f);
        EXPECT_EQ(value, c.expected) << c.start << " clicked at " << c.clickX;
        EXPECT_TRUE(item->wasClicked()) << "every click counts, arrow or not";
        screen->remove(item);
        delete item;
    }
}

TEST_F(OptionWidgets, OnANarrowNumberTheOverlappingArrowsCancel) {
    int value = 3;
    MenuInt* item = add(new MenuInt(0.0f, 0.0f, 0.0f, JString(), JString(), &value, 0, 9, 1));
    item->setWidth(80);  // circles around -16 and 16
    click(0.0f, 0.0f);
    EXPECT_EQ(value, 3);
    click(-30.0f, 0.0f);
    EXPECT_EQ(value, 2);
}

TEST_F(OptionWidgets, DisabledWidgetsIgnoreClicks) {
    int number = 3;
    bool flag = false;
    MenuInt* item = add(new MenuInt(0.0f, 40.0f, 0.0f, JString(), JString(), &number, 0, 9, 1));
    MenuBool* toggle = add(new MenuBool(0.0f, -40.0f, 0.0f, JString(), JString(), &flag));
    item->bDisabled = true;
    toggle->bDisabled = true;
    click(76.0f, 40.0f);
    click(0.0f, -40.0f);
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(item->wasClicked());
    EXPECT_FALSE(toggle->wasClicked());
}

TEST_F(OptionWidgets, SwitchFlipsOnEveryClickAnywhereOnIt) {
    bool flag = false;
    MenuBool* toggle = add(new MenuBool(0.0f, 0.0f, 0.0f, JString(), JString(), &flag));
    EXPECT_EQ(toggle->width(), 50.0f);
    click(-20.0f, 0.0f);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(toggle->wasClicked());
    click(20.0f, 0.0f);
    EXPECT_FALSE(flag);
    click(30.0f, 0.0f);  // beside the 50-wide bar
    EXPECT_FALSE(flag);
}

TEST_F(OptionWidgets, ChoiceShowsTheTextOfItsValueAndNeverLooksOutsideItsTexts) {
    int value = 0;
    MenuEnum* choice =
        add(new MenuEnum(0.0f, 0.0f, 0.0f, JString(), JString(), &value, 1, 3, Language::ENUMVIDEOMODES0));
    const struct {
        int value;
        int shown;
    } cases[] = {
        {0, Language::ENUMVIDEOMODES0},  // below the range but with a text: shown as it is
        {2, Language::ENUMVIDEOMODES0 + 2},  {3, Language::ENUMVIDEOMODES0 + 3},
        {4, Language::ENUMVIDEOMODES0 + 3},  // past the last text: the top of the range
        {-7, Language::ENUMVIDEOMODES0 + 1}, {2000000000, Language::ENUMVIDEOMODES0 + 3},
    };
    for (const auto& c : cases) {
        value = c.value;
        EXPECT_EQ(choice->shownStringId(), c.shown) << c.value;
        draw();
    }
    // Outside every table the text is left out rather than read.
    choice->firstStringId = Language::STRING_COUNT - 1;
    value = 3;
    draw();
    value = 1;
    click(76.0f, 0.0f);
    EXPECT_EQ(value, 2);
}

TEST_F(OptionWidgets, VolumeBarDrawsAtMostItsRangeAndAppliesTheSettingsOnAnyClick) {
    int volume = 10;
    MenuVolume* bar = add(new MenuVolume(0.0f, 0.0f, 0.0f, JString(), JString(), &volume, 0, 24));
    const struct { int value, marks; } cases[] = {{0, 0}, {-5, 0}, {24, 24}, {13, 13}, {1000000, 24}};
    for (const auto& c : cases) {
        volume = c.value;
        EXPECT_EQ(bar->markCount(), c.marks) << c.value;
        draw();
    }

    volume = 10;
    testsupport::ScopedVirtualTime time(0);
    config().updateRate = 50;
    jov()->timer.period = 0.5;
    click(0.0f, 0.0f);  // between the arrows
    EXPECT_EQ(volume, 10);
    EXPECT_DOUBLE_EQ(jov()->timer.period, 1.0 / 50) << "the record was applied";
    EXPECT_TRUE(bar->wasClicked());
    click(76.0f, 0.0f);
    EXPECT_EQ(volume, 11);
}

TEST_F(OptionWidgets, VolumeMarksStandFiveApartFromSixtyLeftOfTheCentre) {
    int volume = 24;
    add(new MenuVolume(0.0f, 0.0f, 0.0f, JString(), JString(), &volume, 0, 24));
    auto shotAt = [&](int value) {
        volume = value;
        draw();
        return readBack();
    };
    const std::vector<uint32_t> full = shotAt(24);
    const std::vector<uint32_t> none = shotAt(0);
    // The columns the marks change on the bar's middle row.
    int leftmost = 640, rightmost = -1;
    for (int x = 0; x < 640; ++x) {
        if (pixelAt(full, x, 240) == pixelAt(none, x, 240)) continue;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
    }
    EXPECT_NEAR(leftmost, 320 - 60, 4);
    EXPECT_NEAR(rightmost, 320 + 55, 4);
}

TEST_F(OptionWidgets, KeyItemTakesTheFirstKeyPressedOverItAndUnbindsItEverywhereElse) {
    Config& c = config();
    int& fire1 = c.keyCodes[Config::keyIndex(0, Config::ACTION_FIRE)];
    int& missile2 = c.keyCodes[Config::keyIndex(1, Config::ACTION_MISSILE)];
    int& fire2 = c.keyCodes[Config::keyIndex(1, Config::ACTION_FIRE)];
    MenuKey* item = add(new MenuKey(0.0f, 0.0f, 0.0f, JString(), JString(), &fire1));
    missile2 = DIK_SPACE;
    fire1 = 28;

    pressKey(DIK_SPACE);  // pointer away: nothing
    EXPECT_EQ(fire1, 28);

    pointAt(0.0f, 0.0f);
    frame();
    pressKey(DIK_SPACE);
    EXPECT_EQ(fire1, DIK_SPACE);
    EXPECT_EQ(missile2, 0) << "one key drives one control";
    EXPECT_FALSE(item->wasClicked()) << "a binding is no click";

    pressKey(DIK_LSHIFT);
    EXPECT_EQ(fire1, DIK_LSHIFT);
    EXPECT_EQ(fire2, 0);

    c.extraKey = DIK_T;
    pressKey(DIK_T);
    EXPECT_EQ(fire1, DIK_T);
    EXPECT_EQ(c.extraKey, 0);

    // Its own key again changes nothing; Escape is never taken.
    const Config::Record before = c.toRecord();
    pressKey(DIK_T);
    pressKey(DIK_ESCAPE);
    EXPECT_EQ(c.toRecord(), before);
}

TEST_F(OptionWidgets, KeyItemBindsTheLowestOfTwoKeysAndMouseButtons) {
    int code = 0;
    add(new MenuKey(0.0f, 0.0f, 0.0f, JString(), JString(), &code));
    pointAt(0.0f, 0.0f);
    frame();
    setKey(DIK_SPACE, true);
    setKey(DIK_A, true);
    frame();
    EXPECT_EQ(code, DIK_A);
    setKey(DIK_SPACE, false);
    setKey(DIK_A, false);
    frame();
    pressKey(DIK_MOUSEBUTTON0);
    EXPECT_EQ(code, DIK_MOUSEBUTTON0);
}

// Keys, joystick buttons and focus changes as the main loop hands them to the
// input device, each step followed by a frame: a modifier binds once let go
// alone, never hides the key pressed with it, and neither it nor the keys
// the program takes for itself (the screenshot, the window's close) change a
// binding.
TEST_F(OptionWidgets, KeyItemBindsWhatThePlayerMeansAndLeavesTheProgramsKeys) {
    Config& c = config();
    int& left1 = c.keyCodes[Config::keyIndex(0, Config::ACTION_LEFT)];
    add(new MenuKey(0.0f, 0.0f, 0.0f, JString(), JString(), &left1));
    JovInput* input = jov()->input;
    input->resetMouse();
    input->bTrackJoystick = true;
    pointAt(0.0f, 0.0f);
    frame();

    enum Kind { DOWN, UP, JOY_DOWN, JOY_UP, FOCUS_LOST, FOCUS_GAINED };
    struct Act {
        Kind kind;
        int which;  // an SDL key symbol, a joystick button, or for a focus change the mode it steps to (0: none)
    };
    struct Step {
        std::vector<Act> acts;
        // A frame that ticks the screens; a frame without focus may only draw.
        bool tick = true;
    };
    constexpr int KEEPS = -1;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int bound;  // KEEPS: every binding as it was
    };
    const Case cases[] = {
        {"F9, the screenshot", {{{{DOWN, SDLK_F9}}}, {{{UP, SDLK_F9}}}}, KEEPS},
        {"Alt then F4, the window's close",
         {{{{DOWN, SDLK_LALT}}}, {{{DOWN, SDLK_F4}}}, {{{UP, SDLK_F4}, {UP, SDLK_LALT}}}},
         KEEPS},
        {"Alt and F4 in one frame", {{{{DOWN, SDLK_RALT}, {DOWN, SDLK_F4}, {UP, SDLK_F4}, {UP, SDLK_RALT}}}}, KEEPS},
        {"Alt, then the focus lost while the frames tick on",
         {{{{DOWN, SDLK_LALT}}}, {{{FOCUS_LOST, 0}}}, {{{FOCUS_GAINED, 0}}}, {{{UP, SDLK_LALT}}}},
         KEEPS},
        {"Alt, then the focus lost while the frames only draw",
         {{{{DOWN, SDLK_LALT}}},
          {{{FOCUS_LOST, Jov::MODE_OK - 1}}, false},
          {{{FOCUS_GAINED, Jov::MODE_OK}}, false},
          {{{UP, SDLK_LALT}}}},
         KEEPS},
        {"Shift alone within a frame", {{{{DOWN, SDLK_RSHIFT}, {UP, SDLK_RSHIFT}}}, {}}, DIK_RSHIFT},
        {"Shift held, then let go", {{{{DOWN, SDLK_LSHIFT}}}, {}, {}, {{{UP, SDLK_LSHIFT}}}}, DIK_LSHIFT},
        {"Shift+Space",
         {{{{DOWN, SDLK_LSHIFT}}}, {{{DOWN, SDLK_SPACE}}}, {{{UP, SDLK_SPACE}, {UP, SDLK_LSHIFT}}}},
         DIK_SPACE},
        {"Shift+Space in one frame",
         {{{{DOWN, SDLK_LSHIFT}, {DOWN, SDLK_SPACE}, {UP, SDLK_SPACE}, {UP, SDLK_LSHIFT}}}},
         DIK_SPACE},
        {"Ctrl+Alt+B",
         {{{{DOWN, SDLK_LCTRL}}},
          {{{DOWN, SDLK_LALT}}},
          {{{DOWN, SDLK_b}}},
          {{{UP, SDLK_b}}},
          {{{UP, SDLK_LALT}, {UP, SDLK_LCTRL}}}},
         DIK_B},
        {"a plain F4", {{{{DOWN, SDLK_F4}}}, {{{UP, SDLK_F4}}}}, DIK_F4},
        {"a joystick button", {{{{JOY_DOWN, 3}, {JOY_UP, 3}}}, {}}, DIK_JOYBUTTON0 + 3},
    };
    const auto send = [&](const SDL_Event& event) { jov()->sdlOnEvent(&event); };
    for (const Case& test : cases) {
        c.setDefaults();
        const Config::Record before = c.toRecord();
        for (const Step& step : test.steps) {
            for (const Act& act : step.acts) {
                SDL_Event event{};
                switch (act.kind) {
                    case DOWN:
                    case UP:
                        event.type = act.kind == DOWN ? SDL_KEYDOWN : SDL_KEYUP;
                        event.key.keysym.sym = static_cast<SDLKey>(act.which);
                        break;
                    case JOY_DOWN:
                    case JOY_UP:
                        event.type = act.kind == JOY_DOWN ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
                        event.jbutton.button = static_cast<Uint8>(act.which);
                        break;
                    case FOCUS_LOST:
                    case FOCUS_GAINED:
                        event.type = SDL_ACTIVEEVENT;
                        event.active.gain = act.kind == FOCUS_GAINED ? 1 : 0;
                        event.active.state = SDL_APPINPUTFOCUS;
                        // What the main loop's focus hooks and the engine's
                        // next frame make of it.
                        jov()->bHasFocus = act.kind == FOCUS_GAINED;
                        if (act.which != 0) jov()->changeJOVmode(act.which);
                        break;
                }
                send(event);
            }
            if (!step.tick) continue;
            input->update(0.04);
            frame();
        }
        if (test.bound == KEEPS) {
            EXPECT_EQ(c.toRecord(), before) << test.what;
        } else {
            EXPECT_EQ(left1, test.bound) << test.what;
        }
    }
    EXPECT_TRUE(jov()->bHasFocus);
    EXPECT_EQ(jov()->jovMode, Jov::MODE_OK);
}

TEST_F(OptionWidgets, KeyItemShowsNothingForACodeWithoutAName) {
    int code = 0;
    add(new MenuKey(0.0f, 0.0f, 0.0f, JString(), JString(), &code));
    for (int stored : {0, -1, 312, 1 << 30, DIK_SPACE}) {
        code = stored;
        draw();
    }
}

class OptionText : public OptionWidgets {
protected:
    struct CountingField : MenuString {
        using MenuString::MenuString;
        void onTextChanged() override { ++changes; }
        int changes = 0;
    };
    void type(int code, unsigned char c) { typeKey(code, c); }
    char buffer[16] = "";
};

TEST_F(OptionText, TakesTheAllowedCharactersUpToItsLength) {
    CountingField* field = add(new CountingField(0.0f, 0.0f, 0.0f, JString(), JString(), buffer, 15));
    pointAt(0.0f, 0.0f);
    const struct {
        unsigned char c;
        bool taken;
    } cases[] = {{'a', true},  {' ', true},  {'Z', true},  {'7', true},  {'!', true},  {'}', true},
                 {'\'', true}, {'~', false}, {'`', false}, {200, false}, {'\t', false}};
    for (const auto& c : cases) {
        const std::size_t before = field->text.size();
        const int changes = field->changes;
        type(DIK_A, c.c);
        EXPECT_EQ(field->text.size(), before + (c.taken ? 1 : 0)) << int(c.c);
        EXPECT_EQ(field->changes, changes + 1) << "every character is told, taken or not";
    }
    EXPECT_STREQ(buffer, "a Z7!}'");

    for (int i = 0; i < 10; ++i) type(DIK_A, 'x');
    EXPECT_EQ(field->text, JString("a Z7!}'xxxxxxxx"));
    EXPECT_EQ(field->text.size(), 15u);
    type(DIK_A, 'y');
    EXPECT_EQ(field->text.size(), 15u);
    type(14, MenuString::BACKSPACE);
    EXPECT_STREQ(buffer, "a Z7!}'xxxxxxx");
    const int changes = field->changes;
    for (int i = 0; i < 20; ++i) type(14, MenuString::BACKSPACE);
    EXPECT_STREQ(buffer, "") << "backspace on an empty field leaves it empty";
    EXPECT_EQ(field->changes, changes) << "backspace is not a typed character";
}

TEST_F(OptionText, TypesOnlyWhileHoveredAndEnabled) {
    MenuString* field = add(new MenuString(0.0f, 0.0f, 0.0f, JString(), JString(), buffer, 15));
    pointAt(0.0f, 0.0f);
    type(DIK_A, 'a');
    EXPECT_STREQ(buffer, "a");
    pointAt(AWAY_X, AWAY_Y);
    type(DIK_A, 'b');
    EXPECT_STREQ(buffer, "a") << "the buffer keeps the last hovered text";
    EXPECT_FALSE(field->bCursor);

    field->bDisabled = true;
    pointAt(0.0f, 0.0f);
    type(DIK_A, 'c');
    EXPECT_STREQ(buffer, "a");
    EXPECT_FALSE(field->bCursor);
}

TEST_F(OptionText, CursorBlinksEveryEighthOfASecond) {
    MenuString* field = add(new MenuString(0.0f, 0.0f, 0.0f, JString(), JString(), buffer, 15));
    pointAt(0.0f, 0.0f);
    frame();
    const struct {
        double t;
        bool on;
    } cases[] = {{0.0, true}, {0.124, true}, {0.125, false}, {0.249, false}, {0.25, true}, {1.2, false}};
    // Ticked at chosen screen times, as the hovered screen's own tick would.
    jov()->currentContext = screen;
    for (const auto& c : cases) {
        field->tick(c.t, 0.01);
        EXPECT_EQ(field->bCursor, c.on) << c.t;
    }
    jov()->currentContext = nullptr;
}

TEST_F(OptionText, AnOverlongBufferIsCutToTheLengthSoTheCopyStaysInside) {
    char small[6];
    std::memcpy(small, "abcdef", 6);  // no terminator within maxLength + 1 bytes
    MenuString* field = add(new MenuString(0.0f, 0.0f, 0.0f, JString(), JString(), small, 5));
    EXPECT_EQ(field->text, JString("abcde"));
    pointAt(0.0f, 0.0f);
    type(DIK_A, 'z');
    EXPECT_STREQ(small, "abcde");
}

}  // namespace
