// The input device fed with synthetic SDL events: key codes, key states,
// typed characters, modifiers, repeat, joystick, mouse buttons, wheel and
// grabbed motion.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "DesktopKeyRepeat.h"
#include "InputTestEngine.h"
#include "Jov.h"
#include "KeyCodes.h"

namespace {

SDL_Event keyEvent(Uint8 type, SDLKey symbol, Uint16 unicode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = symbol;
    event.key.keysym.unicode = unicode;
    return event;
}

SDL_Event buttonEvent(Uint8 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

SDL_Event motionEvent(Uint16 x, Uint16 y, Sint16 xrel, Sint16 yrel) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

SDL_Event axisEvent(Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.axis = axis;
    event.jaxis.value = value;
    return event;
}

SDL_Event joyButtonEvent(Uint8 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.jbutton.button = button;
    return event;
}

class JovInputTest : public InputTestEngine {
protected:
    void press(SDLKey symbol, Uint16 unicode = 0) { input->onSdlEvent(keyEvent(SDL_KEYDOWN, symbol, unicode)); }
    void release(SDLKey symbol) { input->onSdlEvent(keyEvent(SDL_KEYUP, symbol, 0)); }
    // A key event as it comes from X: Xlib notes its time stamp as it reads
    // it, then SDL hands it over with the X key code as its scancode.
    void xKey(bool down, SDLKey symbol, Uint16 unicode, std::uint32_t time) {
        const Uint8 scanCode = static_cast<Uint8>(symbol + 8);
        DesktopKeyRepeat::noteKeyEvent(scanCode, down, time);
        SDL_Event event = keyEvent(down ? SDL_KEYDOWN : SDL_KEYUP, symbol, down ? unicode : 0);
        event.key.keysym.scancode = scanCode;
        input->onSdlEvent(event);
    }
    void send(const SDL_Event& event) { input->onSdlEvent(event); }
    void frame(double delta = 0.02) { input->update(delta); }
};

TEST_F(JovInputTest, WritesItsDefaultsIntoTheConfigurationAndReadsSetValues) {
    config->setBool("JovInput", "bSwapMouseButtons", true);
    config->setDouble("JovInput", "repeatRate", 0.5);
    startInput();
    EXPECT_EQ(config->getString("JovInput", "bTrackKeyboard"), "Yes");
    EXPECT_EQ(config->getString("JovInput", "bTrackMouse"), "Yes");
    EXPECT_EQ(config->getString("JovInput", "bTrackJoystick"), "No");
    EXPECT_EQ(config->getString("JovInput", "joystickDeadZone"), "0.20000000");
    EXPECT_EQ(config->getString("JovInput", "repeatDelay"), "0.25000000");
    EXPECT_TRUE(input->bTrackKeyboard);
    EXPECT_TRUE(input->bTrackMouse);
    EXPECT_FALSE(input->bTrackJoystick);
    EXPECT_TRUE(input->bSwapMouseButtons);
    EXPECT_DOUBLE_EQ(input->repeatRate, 0.5);
    EXPECT_DOUBLE_EQ(input->joystickDeadZone, 0.2);
    EXPECT_TRUE(input->bMouseGrabbed);
    const std::string log = logText();
    for (const char* line : {"JovInput(): Starting...", "JovInput(): Grabbing keyboard.", "JovInput(): Grabbing mouse.",
                             "JovInput(): Started."}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

TEST_F(JovInputTest, OpensTheJoystickSubsystemWhenAsked) {
    config->setBool("JovInput", "bTrackJoystick", true);
    startInput();
    EXPECT_TRUE(input->bTrackJoystick);
    const std::string log = logText();
    EXPECT_NE(log.find("JovInput(): Grabbing joystick."), std::string::npos);
    EXPECT_NE(log.find("JovInput(): System has "), std::string::npos);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(JovInputTest, KeyStatesMoveFromEventsToCurrentToPrevious) {
    startInput();
    press(SDLK_a, 'a');
    EXPECT_EQ(input->keysPending[DIK_A], 1);
    EXPECT_EQ(input->keys[DIK_A], 0);
    frame();
    EXPECT_EQ(input->keys[DIK_A], 1);
    EXPECT_EQ(input->keysPrev[DIK_A], 0);
    EXPECT_EQ(input->getKeyPressed(), DIK_A);
    frame();
    EXPECT_EQ(input->keysPrev[DIK_A], 1);
    EXPECT_EQ(input->getKeyPressed(), 0);
    release(SDLK_a);
    frame();
    EXPECT_EQ(input->keys[DIK_A], 0);
    EXPECT_EQ(input->keysPrev[DIK_A], 1);

    // Two keys in one frame: the lower code wins.
    press(SDLK_m);
    press(SDLK_q);
    frame();
    EXPECT_EQ(input->getKeyPressed(), 16);
    // A shifted symbol reaches the key that carries it.
    press(SDLK_EXCLAIM, '!');
    frame();
    EXPECT_EQ(input->getKeyPressed(), DIK_1);
}

// A tap, a quick click or a fast typist's letter can go down and up again
// between two frames.
TEST_F(JovInputTest, APressShorterThanAFrameIsDownForThatFrameAndUpTheNext) {
    startInput();
    input->resetMouse();
    press(SDLK_a, 'a');
    release(SDLK_a);
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    send(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    frame();
    EXPECT_EQ(input->getKeyPressed(), DIK_A);
    EXPECT_EQ(input->keys[DIK_A], 1);
    EXPECT_TRUE(input->isMouseButtonPressed());
    EXPECT_EQ(input->mouseButtons[0], 1);
    frame();
    EXPECT_EQ(input->keys[DIK_A], 0);
    EXPECT_EQ(input->keysPrev[DIK_A], 1);
    EXPECT_EQ(input->getKeyPressed(), 0);
    EXPECT_EQ(input->mouseButtons[0], 0);
    EXPECT_EQ(input->mouseButtonsPrev[0], 1) << "the button comes up a frame later: a click";
    frame();
    EXPECT_EQ(input->keysPrev[DIK_A], 0);

    // A held key and button stay as they were: down until their release.
    press(SDLK_a, 'a');
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(input->keys[DIK_A], 1);
    EXPECT_EQ(input->keysPrev[DIK_A], 1);
    EXPECT_EQ(input->mouseButtons[1], 1);
    EXPECT_FALSE(input->isMouseButtonPressed());
    release(SDLK_a);
    send(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    frame();
    EXPECT_EQ(input->keys[DIK_A], 0);
    EXPECT_EQ(input->mouseButtons[1], 0);
}

TEST_F(JovInputTest, EveryCharacterTypedBetweenTwoFramesArrivesInOrder) {
    startInput();
    struct Key {
        SDLKey symbol;
        Uint16 unicode;
        bool down;
    };
    struct Case {
        const char* what;
        std::vector<Key> events;
        const char* text;
        std::int32_t pressed;
    };
    const Case cases[] = {
        {"two keys", {{SDLK_q, 'q', true}, {SDLK_q, 0, false}, {SDLK_a, 'a', true}, {SDLK_a, 0, false}}, "qa", DIK_Q},
        {"in the order typed, not by key code",
         {{SDLK_m, 'm', true}, {SDLK_m, 0, false}, {SDLK_q, 'q', true}, {SDLK_q, 0, false}},
         "mq",
         DIK_Q},
        {"Shift with a letter", {{SDLK_LSHIFT, 0, true}, {SDLK_b, 'B', true}}, "B", DIK_B},
        {"both Shifts, Ctrl and Alt with a letter",
         {{SDLK_RSHIFT, 0, true}, {SDLK_LCTRL, 0, true}, {SDLK_RALT, 0, true}, {SDLK_z, 'Z', true}},
         "Z",
         DIK_Z},
        {"Shift alone", {{SDLK_LSHIFT, 0, true}}, "", DIK_LSHIFT},
        {"a double letter",
         {{SDLK_l, 'l', true}, {SDLK_l, 0, false}, {SDLK_l, 'l', true}, {SDLK_l, 0, false}},
         "ll",
         DIK_L},
        {"backspace and return",
         {{SDLK_x, 'x', true}, {SDLK_BACKSPACE, 8, true}, {SDLK_RETURN, 13, true}},
         "x\b\r",
         DIK_BACK},
    };
    for (const Case& c : cases) {
        for (const Key& key : c.events) key.down ? press(key.symbol, key.unicode) : release(key.symbol);
        frame();
        EXPECT_EQ(input->getTypedText(), c.text) << c.what;
        EXPECT_EQ(input->getKeyPressed(), c.pressed) << c.what;
        for (const Key& key : c.events) release(key.symbol);
        frame();
        EXPECT_EQ(input->getTypedText(), "") << c.what << ": taken by one frame only";
        frame();
    }
}

// Where the desktop declined to send repeats as presses alone, X repeats a
// held key as a release and a press with the same time stamp. The repeats
// are neither presses nor characters; only getKeyPressedRepeat repeats, on
// its own timer.
TEST_F(JovInputTest, AHeldKeyThatTheDesktopRepeatsStaysOnePress) {
    startInput();
    input->bDesktopSendsPressesOnly = false;
    std::string typed;
    int presses = 0;
    std::vector<std::int32_t> repeats;
    const auto run = [&] {
        frame(0.0625);
        typed += input->getTypedText();
        presses += input->getKeyPressed() == DIK_L ? 1 : 0;
        repeats.push_back(input->getKeyPressedRepeat());
        EXPECT_EQ(input->keys[DIK_L], 1);
    };
    std::uint32_t time = 5000;
    const auto repeat = [&] {
        time += 33;
        xKey(false, SDLK_l, 0, time);
        xKey(true, SDLK_l, 'l', time);
    };
    xKey(true, SDLK_l, 'l', time);
    run();
    for (int i = 0; i < 6; ++i) {
        repeat();
        if (i % 2 == 1) repeat();                         // two pairs in one frame
        if (i == 4) xKey(true, SDLK_l, 'l', time += 33);  // a repeat sent as a press alone
        run();
    }
    EXPECT_EQ(typed, "l");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(repeats, (std::vector<std::int32_t>{DIK_L, 0, 0, 0, DIK_L, 0, DIK_L}));

    // Released for good, then a new press in a later frame: a second letter.
    xKey(false, SDLK_l, 0, time += 100);
    frame();
    EXPECT_EQ(input->keys[DIK_L], 0);
    xKey(true, SDLK_l, 'l', time += 100);
    frame();
    EXPECT_EQ(input->getTypedText(), "l");
    EXPECT_EQ(input->getKeyPressed(), DIK_L);

    // Released and pressed again with another key between: a new letter too.
    frame();
    xKey(false, SDLK_l, 0, time += 100);
    xKey(true, SDLK_o, 'o', time += 100);
    xKey(true, SDLK_l, 'l', time += 100);
    frame();
    EXPECT_EQ(input->getTypedText(), "ol");
}

// A fast typist's double letter, or a second F9: the first press is taken by
// one frame, its release and the second press by the next. Only a desktop
// that repeats with releases can send such a pair itself, and then with one
// time stamp. The player's second press is a press of its own, a key gone
// down again, though both frames find the key down.
TEST_F(JovInputTest, AReleaseAndPressAcrossAFrameBoundaryIsARepeatOnlyByItsTimeStamp) {
    startInput();
    struct Case {
        const char* what;
        bool pressesOnly;
        std::uint32_t releaseTime;
        std::uint32_t pressTime;
        const char* text;
    };
    const Case cases[] = {
        {"a double letter where repeats are presses alone", true, 20015, 20030, "tt"},
        {"the same with one time stamp: still the player's", true, 21015, 21015, "tt"},
        {"a repeat where the desktop repeats with releases", false, 22500, 22500, "t"},
        {"a press after a release where the desktop repeats with releases", false, 23015, 23030, "tt"},
    };
    for (const Case& c : cases) {
        input->bDesktopSendsPressesOnly = c.pressesOnly;
        xKey(true, SDLK_t, 't', c.releaseTime - 15);
        frame();
        std::string typed(input->getTypedText());
        int presses = input->getKeyPressed() == DIK_T ? 1 : 0;
        xKey(false, SDLK_t, 0, c.releaseTime);
        xKey(true, SDLK_t, 't', c.pressTime);
        frame();
        typed += input->getTypedText();
        presses += input->getKeyPressed() == DIK_T ? 1 : 0;
        EXPECT_EQ(typed, c.text) << c.what;
        EXPECT_EQ(presses, int(std::string(c.text).size())) << c.what << ": a press for each letter";
        EXPECT_EQ(input->keys[DIK_T], 1) << c.what;
        xKey(false, SDLK_t, 0, c.pressTime + 15);
        frame();
        EXPECT_EQ(input->keys[DIK_T], 0) << c.what;
        EXPECT_EQ(input->getKeyPressed(), 0) << c.what;
        frame();
    }
}

TEST_F(JovInputTest, KeysWithoutACodeChangeNothing) {
    startInput();
    press(SDLK_x, 'x');
    frame();
    for (SDLKey symbol : {SDLK_CLEAR, SDLK_COMPOSE, SDLK_EURO}) {
        press(symbol, 'q');
    }
    frame();
    for (int code = 0; code < KEY_CODE_COUNT; ++code) {
        EXPECT_EQ(input->keys[code], code == DIK_X ? 1 : 0) << code;
    }
    EXPECT_EQ(input->charKey, DIK_X);
    EXPECT_EQ(input->getKeyChar(DIK_X), 'x');
    EXPECT_EQ(input->modifierState, 0);
}

TEST_F(JovInputTest, TypedCharacters) {
    startInput();
    press(SDLK_b, 'B');
    EXPECT_EQ(input->getKeyChar(DIK_B), 'B');
    EXPECT_EQ(input->getKeyChar(DIK_C), 0);
    release(SDLK_b);
    EXPECT_EQ(input->getKeyChar(DIK_B), 'B') << "kept after release";

    // An accented letter sets its key but keeps the last ASCII character.
    press(SDLK_e, 0xE9);
    EXPECT_EQ(input->keysPending[DIK_E], 1);
    EXPECT_EQ(input->charKey, DIK_B);
    EXPECT_EQ(input->getKeyChar(DIK_B), 'B');

    press(SDLK_BACKSPACE, 0);
    EXPECT_EQ(input->getKeyChar(DIK_BACK), 8);

    // A key that types nothing takes the character over with 0.
    press(SDLK_LSHIFT, 0);
    EXPECT_EQ(input->charKey, DIK_LSHIFT);
    EXPECT_EQ(input->getKeyChar(DIK_BACK), 0);
    EXPECT_EQ(input->getKeyChar(DIK_LSHIFT), 0);

    EXPECT_EQ(input->getKeyChar(0), 0);
    EXPECT_EQ(input->getKeyChar(256), 0);
}

TEST_F(JovInputTest, ModifierStateFromTheHeldModifiers) {
    startInput();
    struct Case {
        std::initializer_list<SDLKey> held;
        std::int32_t state;
    };
    const Case cases[] = {
        {{}, 0},
        {{SDLK_LSHIFT}, 1},
        {{SDLK_RSHIFT}, 1},
        {{SDLK_LCTRL}, 2},
        {{SDLK_RCTRL}, 2},
        {{SDLK_LALT}, 3},
        {{SDLK_RALT}, 3},
        {{SDLK_LMETA}, 3},
        {{SDLK_RMETA}, 3},
        {{SDLK_LCTRL, SDLK_LALT}, 4},
        {{SDLK_LCTRL, SDLK_RALT, SDLK_LSHIFT}, 4},
        {{SDLK_RCTRL, SDLK_RSHIFT}, 5},
        {{SDLK_LALT, SDLK_LSHIFT}, 6},
    };
    for (const Case& c : cases) {
        for (SDLKey symbol : c.held) press(symbol);
        frame();
        EXPECT_EQ(input->modifierState, c.state) << "case with " << c.held.size() << " keys";
        for (SDLKey symbol : c.held) release(symbol);
        frame();
    }
}

TEST_F(JovInputTest, KeyboardTrackingOffKeepsEventsFromTheKeyStates) {
    config->setBool("JovInput", "bTrackKeyboard", false);
    startInput();
    press(SDLK_a, 'a');
    frame();
    EXPECT_EQ(input->keysPending[DIK_A], 1);
    EXPECT_EQ(input->keys[DIK_A], 0);
    EXPECT_EQ(input->getKeyPressed(), 0);
}

// Binary fractions keep the timer exact: delay 0.25 s, rate 0.125 s, frames
// of 0.0625 s. The press frame answers the key, then it repeats once the
// delay has run out and every other frame after that.
TEST_F(JovInputTest, KeyRepeatAfterTheDelayThenAtTheRate) {
    config->setDouble("JovInput", "repeatDelay", 0.25);
    config->setDouble("JovInput", "repeatRate", 0.125);
    startInput();
    std::vector<std::int32_t> answers;
    press(SDLK_d);
    for (int i = 0; i < 9; ++i) {
        frame(0.0625);
        answers.push_back(input->getKeyPressedRepeat());
    }
    EXPECT_EQ(answers, (std::vector<std::int32_t>{DIK_D, 0, 0, 0, DIK_D, 0, DIK_D, 0, DIK_D}));

    // Only the latest pressed key repeats.
    press(SDLK_f);
    frame(0.0625);
    EXPECT_EQ(input->getKeyPressedRepeat(), DIK_F);
    for (int i = 0; i < 4; ++i) {
        frame(0.0625);
        EXPECT_NE(input->getKeyPressedRepeat(), DIK_D);
    }
    release(SDLK_f);
    frame(0.0625);
    frame(0.0625);
    EXPECT_EQ(input->getKeyPressedRepeat(), 0) << "a released key stops repeating even with the other held";
}

TEST_F(JovInputTest, JoystickAxesAndButtonsAreKeyCodes) {
    config->setBool("JovInput", "bTrackJoystick", true);
    startInput();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    input->joystickDeadZone = 0.25;  // 8192 / 32768 exactly

    struct Case {
        Uint8 axis;
        Sint16 value;
        std::initializer_list<std::int32_t> down;
    };
    const Case cases[] = {
        {0, 8193, {DIK_JOYRIGHT}},
        {0, 8192, {}},
        {0, -8193, {DIK_JOYLEFT}},
        {0, -8192, {}},
        {1, 32767, {DIK_JOYDOWN}},
        {1, -32768, {DIK_JOYUP}},
        {1, 0, {}},
        {2, 32767, {}},
    };
    for (const Case& c : cases) {
        send(axisEvent(0, 0));
        send(axisEvent(1, 0));
        send(axisEvent(c.axis, c.value));
        for (std::int32_t code = DIK_JOYUP; code <= DIK_JOYRIGHT; ++code) {
            const bool expected = std::find(c.down.begin(), c.down.end(), code) != c.down.end();
            EXPECT_EQ(input->keysPending[code], expected ? 1 : 0) << "axis " << int(c.axis) << " value " << c.value;
        }
    }
    // An axis has one value: past the dead zone on one side clears the other.
    send(axisEvent(0, 20000));
    send(axisEvent(0, -20000));
    EXPECT_EQ(input->keysPending[DIK_JOYRIGHT], 0);
    EXPECT_EQ(input->keysPending[DIK_JOYLEFT], 1);
    send(axisEvent(1, -20000));
    send(axisEvent(1, 20000));
    EXPECT_EQ(input->keysPending[DIK_JOYUP], 0);
    EXPECT_EQ(input->keysPending[DIK_JOYDOWN], 1);
    EXPECT_EQ(input->keysPending[DIK_JOYLEFT], 1) << "the other axis keeps its own";
    send(axisEvent(0, 0));
    send(axisEvent(1, 0));
    frame();
    frame();

    send(joyButtonEvent(SDL_JOYBUTTONDOWN, 0));
    send(joyButtonEvent(SDL_JOYBUTTONDOWN, 31));
    send(joyButtonEvent(SDL_JOYBUTTONDOWN, 32));
    frame();
    for (int code = 0; code < KEY_CODE_COUNT; ++code) {
        const bool down = code == DIK_JOYBUTTON0 || code == DIK_JOYBUTTON0 + 31;
        EXPECT_EQ(input->keys[code], down ? 1 : 0) << code;
    }
    EXPECT_EQ(input->getKeyPressed(), DIK_JOYBUTTON0);
    send(joyButtonEvent(SDL_JOYBUTTONUP, 0));
    frame();
    EXPECT_EQ(input->keys[DIK_JOYBUTTON0], 0);
}

// The joystick and the mouse keep every press made between two frames, as
// the keyboard does: a quick tap, a release and press again after a hold,
// a stick flicked over and back or swung from side to side.
TEST_F(JovInputTest, APressBetweenTwoFramesCountsOnTheJoystickAndTheMouse) {
    const SDL_Event button2Down = joyButtonEvent(SDL_JOYBUTTONDOWN, 2);
    const SDL_Event button2Up = joyButtonEvent(SDL_JOYBUTTONUP, 2);
    const SDL_Event leftDown = buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    const SDL_Event leftUp = buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    const SDL_Event rightDown = buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    const SDL_Event rightUp = buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    enum Device { JOYSTICK, MOUSE };
    struct Case {
        const char* what;
        Device device;
        bool swap;
        // Sent, then two frames: what is held when the quick press comes.
        std::vector<SDL_Event> held;
        // Sent between the two updates under test.
        std::vector<SDL_Event> between;
        // The key code pressed, or the mouse slot pressed; the mouse's
        // other slot is held throughout and stays one press.
        std::int32_t pressed;
        // Up again at the next update: a tap.
        bool upAfter;
    };
    const Case cases[] = {
        {"a joystick button tapped within a frame",
         JOYSTICK,
         false,
         {},
         {button2Down, button2Up},
         DIK_JOYBUTTON0 + 2,
         true},
        {"a joystick button let go and pressed again",
         JOYSTICK,
         false,
         {button2Down},
         {button2Up, button2Down},
         DIK_JOYBUTTON0 + 2,
         false},
        {"a stick flicked past the dead zone and back",
         JOYSTICK,
         false,
         {},
         {axisEvent(0, 20000), axisEvent(0, 100)},
         DIK_JOYRIGHT,
         true},
        {"a stick swung from one side to the other",
         JOYSTICK,
         false,
         {axisEvent(1, -20000)},
         {axisEvent(1, 20000)},
         DIK_JOYDOWN,
         false},
        {"a mouse button let go and pressed again",
         MOUSE,
         false,
         {leftDown, rightDown},
         {rightUp, rightDown},
         1,
         false},
        {"the same with the buttons swapped", MOUSE, true, {leftDown, rightDown}, {leftUp, leftDown}, 1, false},
    };
    for (const Case& c : cases) {
        input.reset();
        startInput();
        input->resetMouse();
        input->bTrackJoystick = true;
        input->joystickDeadZone = 0.2;
        input->bSwapMouseButtons = c.swap;
        for (const SDL_Event& event : c.held) send(event);
        frame();
        frame();
        for (const SDL_Event& event : c.between) send(event);
        frame();
        if (c.device == JOYSTICK) {
            EXPECT_EQ(input->keys[c.pressed], 1) << c.what;
            EXPECT_EQ(input->keysPrev[c.pressed], 0) << c.what;
            EXPECT_EQ(input->getKeyPressed(), c.pressed) << c.what;
            // The opposite direction of a swing is let go.
            for (std::int32_t code = DIK_JOYUP; code <= DIK_JOYRIGHT; ++code) {
                if (code == c.pressed) continue;
                EXPECT_EQ(input->keys[code], 0) << c.what << ", code " << code;
            }
        } else {
            const int heldSlot = 1 - c.pressed;
            EXPECT_EQ(input->mouseButtons[c.pressed], 1) << c.what;
            EXPECT_EQ(input->mouseButtonsPrev[c.pressed], 0) << c.what;
            EXPECT_TRUE(input->isMouseButtonPressed()) << c.what;
            EXPECT_EQ(input->mouseButtons[heldSlot], 1) << c.what;
            EXPECT_EQ(input->mouseButtonsPrev[heldSlot], 1) << c.what << ": the held button is no new press";
        }
        frame();
        if (c.device == JOYSTICK) {
            EXPECT_EQ(input->keys[c.pressed], c.upAfter ? 0 : 1) << c.what;
            EXPECT_EQ(input->getKeyPressed(), 0) << c.what << ": one press";
        } else {
            EXPECT_FALSE(input->isMouseButtonPressed()) << c.what << ": one press";
        }
    }
}

// A stick keeps sending motion while it is held over, and a held button
// sends nothing more: neither is a further press, over any number of frames.
TEST_F(JovInputTest, AHeldJoystickButtonOrStickStaysOnePress) {
    startInput();
    input->bTrackJoystick = true;
    input->joystickDeadZone = 0.2;
    send(joyButtonEvent(SDL_JOYBUTTONDOWN, 5));
    send(axisEvent(0, -12000));
    frame();
    EXPECT_EQ(input->keys[DIK_JOYLEFT], 1);
    EXPECT_EQ(input->keysPrev[DIK_JOYLEFT], 0);
    EXPECT_EQ(input->keys[DIK_JOYBUTTON0 + 5], 1);
    EXPECT_EQ(input->keysPrev[DIK_JOYBUTTON0 + 5], 0);
    for (int i = 0; i < 5; ++i) {
        for (Sint16 value : {-15000, -32767, -9000}) send(axisEvent(0, value));
        send(axisEvent(1, 50));
        frame();
        EXPECT_EQ(input->getKeyPressed(), 0) << "frame " << i;
        EXPECT_EQ(input->keys[DIK_JOYLEFT], 1) << "frame " << i;
        EXPECT_EQ(input->keys[DIK_JOYBUTTON0 + 5], 1) << "frame " << i;
    }
    send(axisEvent(0, 0));
    send(joyButtonEvent(SDL_JOYBUTTONUP, 5));
    frame();
    EXPECT_EQ(input->keys[DIK_JOYLEFT], 0);
    EXPECT_EQ(input->keys[DIK_JOYBUTTON0 + 5], 0);
}

TEST_F(JovInputTest, JoystickEventsAreIgnoredWhenNotTracked) {
    startInput();
    send(axisEvent(0, 32767));
    send(joyButtonEvent(SDL_JOYBUTTONDOWN, 3));
    frame();
    EXPECT_EQ(input->keys[DIK_JOYRIGHT], 0);
    EXPECT_EQ(input->keys[DIK_JOYBUTTON0 + 3], 0);
}

TEST_F(JovInputTest, MouseButtonsAndWheel) {
    startInput();
    input->resetMouse();
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE));
    frame();
    EXPECT_EQ(input->mouseButtons[0], 1);
    EXPECT_EQ(input->mouseButtons[1], 0);
    EXPECT_EQ(input->mouseButtons[2], 1);
    EXPECT_TRUE(input->isMouseButtonPressed());
    frame();
    EXPECT_FALSE(input->isMouseButtonPressed());
    send(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    frame();
    EXPECT_EQ(input->mouseButtons[0], 0);
    EXPECT_EQ(input->mouseButtons[1], 1);
    EXPECT_TRUE(input->isMouseButtonPressed());

    send(buttonEvent(SDL_MOUSEBUTTONDOWN, 4));
    frame();
    EXPECT_FLOAT_EQ(input->mousePosition.z, 120.0f);
    EXPECT_FLOAT_EQ(input->mouseDelta.z, 120.0f);
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, 5));
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, 5));
    send(buttonEvent(SDL_MOUSEBUTTONUP, 4));
    frame();
    EXPECT_FLOAT_EQ(input->mousePosition.z, -120.0f);

    // The mouse codes are never set.
    for (int code = DIK_MOUSEUP; code < KEY_CODE_COUNT; ++code) EXPECT_EQ(input->keys[code], 0);
}

TEST_F(JovInputTest, SwappedButtonsExchangeLeftAndRightAfterTheUpdate) {
    config->setBool("JovInput", "bSwapMouseButtons", true);
    startInput();
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    frame();
    EXPECT_EQ(input->mouseButtonsPending[0], 1);
    EXPECT_EQ(input->mouseButtons[0], 0);
    EXPECT_EQ(input->mouseButtons[1], 1);
}

TEST_F(JovInputTest, GrabbedMotionIsScaledAndClamped) {
    startInput();
    input->resetMouse();
    EXPECT_FLOAT_EQ(input->mousePosition.x, 320.0f);
    EXPECT_FLOAT_EQ(input->mousePosition.y, 240.0f);

    // The first motion after the grab is skipped, the warp's echo at the
    // window centre is ignored.
    send(motionEvent(100, 100, 50, 50));
    send(motionEvent(320, 240, 7, 7));
    frame();
    EXPECT_FLOAT_EQ(input->mouseDelta.x, 0.0f);
    EXPECT_FLOAT_EQ(input->mousePosition.x, 320.0f);

    input->mouseSensitivity = 2.0;
    jov()->hardwareMouseScaling = 0.5;
    send(motionEvent(330, 250, 10, 4));
    send(motionEvent(330, 250, 6, 0));
    frame();
    EXPECT_FLOAT_EQ(input->mouseDelta.x, 16.0f);
    EXPECT_FLOAT_EQ(input->mouseDelta.y, -4.0f) << "screen y grows downward, the device's upward";
    EXPECT_FLOAT_EQ(input->mousePosition.x, 336.0f);
    EXPECT_FLOAT_EQ(input->mousePosition.y, 236.0f);

    // Past the edge on a screen without a pointer: clamped, still grabbed.
    send(motionEvent(1, 1, 1000, 1000));
    frame();
    EXPECT_FLOAT_EQ(input->mousePosition.x, 640.0f);
    EXPECT_FLOAT_EQ(input->mousePosition.y, 0.0f);
    EXPECT_TRUE(input->bMouseGrabbed);

    // Full screen keeps the grab even on a screen with a pointer.
    input->bPointerScreen = true;
    input->displayFallback.bFullScreen = true;
    send(motionEvent(1, 1, 1000, 0));
    frame();
    EXPECT_TRUE(input->bMouseGrabbed);
    EXPECT_FLOAT_EQ(input->mousePosition.x, 640.0f);

    // In a window the pointer is handed back at the edge.
    input->displayFallback.bFullScreen = false;
    send(motionEvent(1, 1, -2000, 0));
    frame();
    EXPECT_FALSE(input->bMouseGrabbed);
    EXPECT_FLOAT_EQ(input->mousePosition.x, 0.0f);
    EXPECT_FLOAT_EQ(input->mouseDelta.x, 0.0f);

    // Released: motion, buttons and the wheel wait for the next grab.
    send(motionEvent(10, 10, 5, 5));
    send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    frame();
    EXPECT_FLOAT_EQ(input->mousePosition.x, 0.0f);
    EXPECT_EQ(input->mouseButtons[0], 0);
}

TEST_F(JovInputTest, GrabAtAWindowPointMovesThePosition) {
    config->setBool("JovInput", "bTrackMouse", false);
    startInput();
    EXPECT_FALSE(input->bMouseGrabbed);
    input->displayFallback.screenWidth = 800;
    input->displayFallback.screenHeight = 600;
    input->grabMouse(true, 400.0f, 150.0f, 0.0f);
    EXPECT_TRUE(input->bMouseGrabbed);
    EXPECT_TRUE(input->bSkipMotion);
    EXPECT_FLOAT_EQ(input->mousePosition.x, 320.0f);
    EXPECT_FLOAT_EQ(input->mousePosition.y, 360.0f);
    input->grabMouse(true, 10.0f, 10.0f, 0.0f);
    EXPECT_FLOAT_EQ(input->mousePosition.x, 320.0f) << "a grab while grabbed does nothing";
    input->grabMouse(false, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(input->bMouseGrabbed);

    input->displayFallback.fovWidth = 641;
    input->displayFallback.fovHeight = 481;
    input->resetMouse();
    EXPECT_FLOAT_EQ(input->mousePosition.x, 320.0f);
    EXPECT_FLOAT_EQ(input->mousePosition.y, 240.0f);
    EXPECT_FLOAT_EQ(input->mouseBounds[2], 641.0f);
    EXPECT_FLOAT_EQ(input->mouseBounds[3], 481.0f);
}

}  // namespace
