// The console: its toggle keys, typing, scrolling, printing and commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Console.h"
#include "ExpectFatal.h"
#include "InputTestEngine.h"
#include "JovBase.h"
#include "ResourceManager.h"
#include "VirtualClock.h"

namespace {

class ConsoleTest : public InputTestEngine {
protected:
    // The engine and input come first, then the console, which is published through jov() so that
    // code such as ResourceManager::dump can reach it.
    void SetUp() override {
        InputTestEngine::SetUp();
        startInput();
        console = new Console();
        jov()->console = console;
    }
    void TearDown() override {
        // Unpublished before it is deleted, so that the engine's own teardown finds no dangling
        // pointer.
        jov()->console = nullptr;
        delete console;
        InputTestEngine::TearDown();
    }

    // Hands the event straight to the input device, past SDL's queue. A release carries no
    // character, as SDL translates presses only, and the console sees the change only at the next
    // frame().
    void keyEvent(SDLKey symbol, bool down, Uint16 unicode = 0) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        event.key.keysym.unicode = down ? unicode : 0;
        input->onSdlEvent(event);
    }
    // One running frame of the console after the device's update.
    void frame() {
        // The device goes first, so that tick sees the keys of this frame and not of the last.
        input->update(0.0);
        console->tick(0.0, 0.0);
    }
    // A key pressed in one frame and released in the next.
    void press(SDLKey symbol, Uint16 unicode = 0) {
        keyEvent(symbol, true, unicode);
        frame();
        keyEvent(symbol, false);
        frame();
    }
    // Works for characters whose SDL key symbol equals their ASCII code, such as lower-case
    // letters, digits and the full stop.
    void type(const std::string& text) {
        for (char ch : text) press(ch == ' ' ? SDLK_SPACE : static_cast<SDLKey>(ch), static_cast<Uint16>(ch));
    }
    void toggle(SDLKey shift = SDLK_LSHIFT) {
        // Shift is down before the back quote and up only after it, and the back quote carries its
        // character, so a toggle that typed it would show in commandLine.
        keyEvent(shift, true);
        press(SDLK_BACKQUOTE, '`');
        keyEvent(shift, false);
        frame();
    }
    void fill(int lines) {
        for (int i = 0; i < lines; ++i) console->print("line %d", i);
    }
    std::pair<int, int> visible() const {
        std::int32_t first = 0, last = 0;
        console->getVisibleRange(first, last);
        return {first, last};
    }

    Console* console = nullptr;
};

TEST_F(ConsoleTest, ResourceDumpPrintsOneLinePerKey) {
    ResourceManager resources;
    JovBase first, second;
    resources.dump();
    EXPECT_TRUE(console->history.empty()) << "an empty manager prints nothing";
    resources.addResource("bmp_egg", &first);
    resources.addResource("wav_pop", &second);
    resources.dump();
    ASSERT_EQ(console->history.size(), 2u);
    std::vector<std::string> lines(console->history.begin(), console->history.end());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"ResourceManager: bmp_egg", "ResourceManager: wav_pop"}));
}

}  // namespace

TEST_F(ConsoleTest, LeftShiftAndBackQuoteToggleWithoutTyping) {
    toggle(SDLK_RSHIFT);
    EXPECT_FALSE(console->bShown);
    toggle();
    EXPECT_TRUE(console->bShown);
    EXPECT_EQ(console->commandLine, "");
    // Both Shift keys held still toggle once per press.
    keyEvent(SDLK_RSHIFT, true);
    // The console is shown at this point, so one toggle hides it and a second in the same press
    // would show it again.
    toggle();
    keyEvent(SDLK_RSHIFT, false);
    EXPECT_FALSE(console->bShown);
}

TEST_F(ConsoleTest, HiddenConsoleTakesNoTyping) {
    type("debug 3");
    EXPECT_EQ(console->commandLine, "");
}

TEST_F(ConsoleTest, TypedCommandRunsOnReturnAndPrintsNothing) {
    testsupport::ScopedVirtualTime time(0);
    toggle();
    type("fps 0.02");
    EXPECT_EQ(console->commandLine, "fps 0.02");
    press(SDLK_RETURN, 13);
    EXPECT_EQ(console->commandLine, "");
    // The argument is stored as the period itself, not as a rate to invert.
    EXPECT_DOUBLE_EQ(jov()->timer.period, 0.02);
    EXPECT_TRUE(console->history.empty());
    EXPECT_EQ(logText().find("fps 0.02"), std::string::npos);
}

TEST_F(ConsoleTest, ACommandTypedWithinOneFrameRunsWhole) {
    toggle();
    for (char ch : std::string("debug 5\r")) {
        const SDLKey symbol = ch == ' ' ? SDLK_SPACE : ch == '\r' ? SDLK_RETURN : static_cast<SDLKey>(ch);
        // Press and release both arrive before the single frame, so the characters have to be kept
        // in order of arrival; the keys' state at the frame would show none of them.
        keyEvent(symbol, true, static_cast<Uint16>(ch));
        keyEvent(symbol, false);
    }
    frame();
    EXPECT_EQ(jov()->debugLevel, 5);
    EXPECT_EQ(console->commandLine, "");
}

TEST_F(ConsoleTest, BackspaceEditsAndStopsAtTheStart) {
    toggle();
    type("ab");
    press(SDLK_BACKSPACE, 8);
    EXPECT_EQ(console->commandLine, "a");
    press(SDLK_BACKSPACE, 8);
    press(SDLK_BACKSPACE, 8);
    EXPECT_EQ(console->commandLine, "");
    press(SDLK_RETURN, 13);
    EXPECT_TRUE(console->history.empty());
}

// Ctrl+^ types the colour markup byte, Ctrl+G a bell: neither reaches the line.
TEST_F(ConsoleTest, TypedControlBytesStayOutOfTheCommandLine) {
    toggle();
    type("ab");
    press(SDLK_6, 30);
    press(SDLK_g, 7);
    type("c");
    EXPECT_EQ(console->commandLine, "abc");
}

TEST_F(ConsoleTest, CommandsMatchAsScanfDoes) {
    struct Case {
        const char* command;
        int debugLevel;
        bool unknown;
    };
    // As in scanf, a space in the pattern matches any run of blanks or none, and text after the
    // number is ignored. Letter case and a leading space do matter, a missing number is no match,
    // and an empty line is neither run nor reported.
    const Case cases[] = {
        {"debug 3", 3, false}, {"debug3", 3, false},   {"debug  5 x", 5, false}, {"debug", -1, true},
        {"DEBUG 3", -1, true}, {" debug 3", -1, true}, {"error ", -1, true},     {"", -1, false},
    };
    for (const Case& c : cases) {
        jov()->debugLevel = -1;
        console->history.clear();
        // Reset along with the history: -1 stands for no lines, and the next print makes it 0.
        console->scrollIndex = -1;
        console->executeCommand(c.command);
        EXPECT_EQ(jov()->debugLevel, c.debugLevel) << '"' << c.command << '"';
        ASSERT_EQ(console->history.size(), c.unknown ? 1u : 0u) << '"' << c.command << '"';
        if (c.unknown) {
            EXPECT_EQ(console->history[0], std::string("Unknown command: ") + c.command);
        }
    }
    console->executeCommand("rel 0");
    EXPECT_FALSE(jov()->bRelease);
    console->executeCommand("rel 2");
    EXPECT_TRUE(jov()->bRelease);
}

TEST_F(ConsoleTest, ErrorAndCrashEndTheProgram) {
    EXPECT_JOV_FATAL(console->executeCommand("error"), "Error requested\\.");
    EXPECT_JOV_FATAL(console->executeCommand("crash"), "Crash requested\\.");
}

TEST_F(ConsoleTest, PrintedLinesAreLoggedAndFollowedByTheView) {
    console->print("first %d", 1);
    EXPECT_EQ(console->scrollIndex, 0);
    EXPECT_NE(logText().find("> first 1\n"), std::string::npos);
    fill(99);
    EXPECT_EQ(console->scrollIndex, 99);
    // Both ends count: 59 to 99 is 41 lines, with the newest at the bottom.
    EXPECT_EQ(visible(), std::make_pair(59, 99));
}

TEST_F(ConsoleTest, ScrolledBackViewStaysUntilPageDownReachesTheNewest) {
    fill(12);
    toggle();
    // Twelve lines have indexes 0 to 11, so 10 is one short of the newest; the view then stays put
    // when index 12 arrives.
    console->scrollIndex = 10;
    console->print("new");
    EXPECT_EQ(console->scrollIndex, 10);
    keyEvent(SDLK_PAGEDOWN, true);
    for (int i = 0; i < 5; ++i) frame();
    keyEvent(SDLK_PAGEDOWN, false);
    frame();
    EXPECT_EQ(console->scrollIndex, 12);
    console->print("newest");
    EXPECT_EQ(console->scrollIndex, 13);
}

TEST_F(ConsoleTest, PageUpStopsAtTheFirstLineAndWinsOverPageDown) {
    fill(3);
    toggle();
    keyEvent(SDLK_PAGEUP, true);
    keyEvent(SDLK_PAGEDOWN, true);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(console->scrollIndex, 0);
    // scrollIndex names the last visible line, so at 0 only the oldest line shows.
    EXPECT_EQ(visible(), std::make_pair(0, 0));
}
