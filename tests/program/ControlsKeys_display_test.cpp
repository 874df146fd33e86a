// The Controls page of the built program as a player meets it: the
// program's own keys pressed there (Alt+F4 as soon as the page shows, with
// the pointer left on the Move left row; F9 over the Missile row) end the
// program and take the screenshot with every binding as it was, and a
// joystick button tapped within a frame over a row is bound there and kept
// across Alt+F4 to the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "SavedSettings.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// Failure limits for a loaded machine: the waits end when the window or the
// program does what they wait for.
constexpr double WAIT_SECONDS = 90.0;
constexpr double EXIT_SECONDS = 60.0;

constexpr std::int32_t JOY_BUTTON_1 = 272;
// The default codes by action in record order (left, right, up, down, fire,
// missile), for player 1 and player 2.
constexpr std::int32_t DEFAULT_KEYS[2][SavedSettings::ACTIONS] = {{203, 205, 200, 208, 57, 28},
                                                                  {30, 32, 17, 45, 42, 29}};

// Every binding that differs from its default, "player/action=code ", empty
// when none does but the one expected.
std::string changedKeys(const SavedSettings& saved, int expectedAction = -1, std::int32_t expectedCode = 0) {
    std::string changed;
    for (int player = 0; player < 2; ++player) {
        for (int action = 0; action < SavedSettings::ACTIONS; ++action) {
            const std::int32_t code = saved.at(SavedSettings::keyOffset(player, action));
            const bool meant = player == 0 && action == expectedAction;
            if (code != (meant ? expectedCode : DEFAULT_KEYS[player][action]))
                changed += std::to_string(player + 1) + "/" + std::to_string(action) + "=" + std::to_string(code) + " ";
        }
    }
    return changed;
}

// Options, then Controls: the hub's Controls button stands where the page's
// Move left row is, and the pointer stays there.
::testing::AssertionResult openControls(Player& player) {
    if (::testing::AssertionResult hub = player.clickTo(0, -80, "ContextOptions"); !hub) return hub;
    return player.clickTo(0, 40, "ContextOptionsControls");
}

// Alt+F4 held until the program has ended.
void closeWithAltF4(ProgramRun& run, Player& player) {
    EXPECT_TRUE(player.holdUntil("alt+F4", [&] { return run.ended(); }))
        << "Alt+F4 held for " << Player::HOLD_SECONDS << " s did not end the program";
}

// A joystick without a device: SDL opens the FIFO named by
// SDL_JOYSTICK_DEVICE as joystick 0 and reads the kernel's 8-byte events
// from it. Held open for writing from before the start, so that SDL's open
// does not wait for a writer.
class FifoJoystick {
public:
    explicit FifoJoystick(const std::string& path) : path(path) {
        if (mkfifo(path.c_str(), 0600) == 0) fd = open(path.c_str(), O_RDWR);
    }
    ~FifoJoystick() {
        if (fd >= 0) close(fd);
    }
    FifoJoystick(const FifoJoystick&) = delete;
    FifoJoystick& operator=(const FifoJoystick&) = delete;

    bool usable() const { return fd >= 0; }
    // A press and its release in one write: SDL takes both at its next
    // look, between two frames.
    bool tap(int button) {
        unsigned char events[16] = {};
        for (int i = 0; i < 2; ++i) {
            unsigned char* event = events + 8 * i;
            event[0] = std::uint8_t(i);  // the time in milliseconds, little-endian
            event[4] = i == 0 ? 1 : 0;   // the value: down, then up
            event[6] = 1;                // a button
            event[7] = std::uint8_t(button);
        }
        return write(fd, events, sizeof events) == ssize_t(sizeof events);
    }

    const std::string path;

private:
    int fd = -1;
};

}  // namespace

TEST(ControlsKeys, TheProgramsOwnKeysBindNothingAndAJoystickTapIsBoundAndKept) {
    // A first start: Alt+F4 as soon as the Controls page shows.
    ProgramRun first;
    const std::string window = startToWindow(first, START_SECONDS);
    ASSERT_FALSE(window.empty());
    Player player(first, window);
    ASSERT_TRUE(player.passTheLogo());
    ASSERT_TRUE(player.enterName("Tester"));
    ASSERT_TRUE(openControls(player));
    closeWithAltF4(first, player);
    ASSERT_EQ(first.waitForExit(EXIT_SECONDS), 0) << first.output();
    EXPECT_TRUE(contains(first.log(), "Done. Clean exit."));
    const SavedSettings closed = loadSavedSettings(first);
    ASSERT_TRUE(closed.loaded);
    EXPECT_EQ(changedKeys(closed), "") << "after Alt+F4 over Move left";

    // The next start, with a joystick: F9 over the Missile row, then a tap
    // of the joystick's first button over Move left, then Alt+F4.
    ProgramRun second;
    copySavedFiles(first, second);
    FifoJoystick joystick(second.root.path() + "/joystick");
    ASSERT_TRUE(joystick.usable());
    ASSERT_TRUE(second.startWith({{"SDL_JOYSTICK_DEVICE", joystick.path}}));
    ASSERT_TRUE(second.waitForLog("Global initialization complete at t=", START_SECONDS)) << second.output();
    EXPECT_TRUE(contains(second.log(), "JovInput(): System has 1 joysticks.")) << second.log().substr(0, 3000);
    const std::string secondWindow = second.focusWindow();
    ASSERT_FALSE(secondWindow.empty()) << second.output();
    Player again(second, secondWindow);
    ASSERT_TRUE(again.passTheLogo());
    ASSERT_TRUE(again.menuUncovered());
    ASSERT_TRUE(openControls(again));

    again.clickView(0, -80);
    ASSERT_FALSE(again.screenshotFile().empty());
    EXPECT_EQ(again.lastScreenshotScreen(), "ContextOptionsControls");

    again.clickView(0, 40);
    const Player::RowInk before = again.keyRowInk(40);
    EXPECT_EQ(before.beside, 0) << "Move left shows the arrow's one sign";
    ASSERT_TRUE(joystick.tap(0));
    EXPECT_TRUE(second.waitFor([&] { return again.keyRowInk(40).beside > 0; }, WAIT_SECONDS))
        << "Move left shows the joystick button's longer name";
    closeWithAltF4(second, again);
    ASSERT_EQ(second.waitForExit(EXIT_SECONDS), 0) << second.output();

    const SavedSettings kept = loadSavedSettings(second);
    ASSERT_TRUE(kept.loaded);
    EXPECT_EQ(changedKeys(kept, SavedSettings::ACTION_LEFT, JOY_BUTTON_1), "")
        << "Move left on the joystick's first button, Missile still on Return, nothing else changed";
}
