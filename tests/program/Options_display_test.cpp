// The option pages of the built program driven as a player drives them: every
// page opened from the main menu, a value changed on each (a key taken while
// hovered, a choice and a volume by their arrows, switches), the video mode
// changed with the menu still drawn whole in the new size, and a second start
// that keeps every value and paces its frames by the stored update rate.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "SavedSettings.h"
#include "TestSupport.h"

using testsupport::blueAt;
using testsupport::brightPixels;
using testsupport::copySavedFiles;
using testsupport::Player;
using testsupport::ProgramRun;
using testsupport::SavedSettings;

namespace {

constexpr double START_SECONDS = 90.0;
// Failure limits for a loaded machine: the waits end when the window or the
// program does what they wait for.
constexpr double WAIT_SECONDS = 90.0;
constexpr double EXIT_SECONDS = 60.0;

// Offsets of the settings record's fields.
constexpr std::size_t RESOLUTION = 0x28C;
constexpr std::size_t UPDATE_RATE = 0x290;
constexpr std::size_t AUDIO_QUALITY = 0x298;
constexpr std::size_t SOUND_VOLUME = 0x29C;
constexpr std::size_t MUSIC_VOLUME = 0x2A0;
constexpr std::size_t IN_GAME_MUSIC = 0x2A4;
constexpr std::size_t SHARED_LIVES = 0x2AD;
constexpr std::size_t DIFFICULTY = 0x2B0;

// "WIDTHxHEIGHT" of the program's window.
std::string windowSize(const ProgramRun& run, const std::string& window) {
    const std::string geometry = run.xdotool("getwindowgeometry " + window);
    const std::size_t at = geometry.find("Geometry: ");
    if (at == std::string::npos) return geometry;
    return geometry.substr(at + 10, geometry.find('\n', at) - at - 10);
}

// What keeps the hub from being drawn whole, empty when nothing does: the
// Gameplay button's bar at (0, 80), 200 wide, with its caption's white
// letters, and dark beside it, and the title.
std::string hubFaults(const Player& player, const DecodedImage& shot) {
    if (shot.width != player.windowX(320)) return "a screenshot " + std::to_string(shot.width) + " wide";
    const int y = player.windowY(80);
    std::string faults;
    if (blueAt(shot, player.windowX(-90), y + 4) <= 90 || blueAt(shot, player.windowX(90), y + 4) <= 90)
        faults += "no bar's texture; ";
    if (blueAt(shot, player.windowX(-130), y) >= 70 || blueAt(shot, player.windowX(130), y) >= 70)
        faults += "not dark beside the bar (blue " + std::to_string(blueAt(shot, player.windowX(-130), y)) + ", " +
                  std::to_string(blueAt(shot, player.windowX(130), y)) + "); ";
    // The caption in the items' light blue, the title in white.
    int captionInk = 0;
    for (int py = player.windowY(90); py < player.windowY(70); ++py) {
        for (int px = player.windowX(-60); px < player.windowX(60); ++px) {
            captionInk += testsupport::greenAt(shot, px, py) > 160 && blueAt(shot, px, py) > 220 ? 1 : 0;
        }
    }
    if (captionInk <= 20) faults += "no caption from the font; ";
    if (brightPixels(shot, player.windowX(-60), player.windowY(205), player.windowX(60), player.windowY(175)) <= 40)
        faults += "no title; ";
    return faults;
}

// Whether the key row at the view's height shows a name of one letter.
bool rowShowsOneLetter(const Player& player, int viewY) {
    const Player::RowInk ink = player.keyRowInk(viewY);
    return ink.beside == 0 && ink.middle > 0;
}

// The frames the log counts and the milliseconds it saw pass from the end of
// the start-up to the start of the shutdown.
struct Pace {
    int frames = -1;
    long millisecondsAfterStartUp = 0;
};

Pace paceOf(const std::string& log) {
    Pace pace;
    pace.millisecondsAfterStartUp =
        ProgramRun::millisecondsBetween(log, "Global initialization complete", "Initiating shutdown...");
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t rendered = line.find("Rendered ");
        if (rendered != std::string::npos) pace.frames = std::atoi(line.c_str() + rendered + 9);
    }
    return pace;
}

}  // namespace

TEST(Options, EveryPageChangesAValueThatTheNextStartKeeps) {
    ProgramRun first;
    const std::string window = testsupport::startToWindow(first, START_SECONDS);
    ASSERT_FALSE(window.empty());
    Player player(first, window);
    // Past the logo, then the first start's name.
    ASSERT_TRUE(player.passTheLogo());
    ASSERT_TRUE(player.enterName("Tester"));

    ASSERT_TRUE(player.clickTo(0, -80, "ContextOptions"));
    EXPECT_EQ(hubFaults(player, player.screenshot()), "") << "640 x 480";

    // Gameplay: veteran by the right arrow, shared lives off.
    ASSERT_TRUE(player.clickTo(0, 80, "ContextOptionsGameplay"));
    player.clickView(151, 40);
    player.clickView(0, 0);
    ASSERT_TRUE(player.clickTo(-220, -190, "ContextOptions"));

    // Controls: player 2's left key (A) taken for player 1's fire, by a key
    // pressed while the pointer rests on the row.
    // A click on the row binds the mouse button first (a grabbed pointer
    // moves only where it is pressed); the key then replaces it.
    // The key is taken only at a frame that finds the pointer on the row:
    // the pointer leaves once the row shows the new key's one letter.
    ASSERT_TRUE(player.clickTo(0, 40, "ContextOptionsControls"));
    player.clickView(0, -40);
    player.key("a");
    EXPECT_TRUE(first.waitFor([&] { return rowShowsOneLetter(player, -40); }, WAIT_SECONDS)) << "the fire row shows A";
    ASSERT_TRUE(player.clickTo(-220, -190, "ContextOptions"));

    // Sound: a step down on both volumes, quality up, no music in the game.
    ASSERT_TRUE(player.clickTo(0, -40, "ContextOptionsSound"));
    player.clickView(-12, 40);
    player.clickView(-12, 0);
    player.clickView(140, 80);
    player.clickView(-11, -40);
    ASSERT_TRUE(player.clickTo(-220, -190, "ContextOptions"));

    // Graphics: 800 x 600 by the right arrow; it takes effect on leaving.
    ASSERT_TRUE(player.clickTo(0, 0, "ContextOptionsGraphics"));
    player.clickView(264, 80);
    ASSERT_TRUE(player.clickTo(-220, -190, "ContextOptions"));
    ASSERT_TRUE(first.waitFor([&] { return windowSize(first, window) == "800x600"; }, WAIT_SECONDS))
        << windowSize(first, window);
    // The hub in the new size, its pictures loaded anew. The first frames in
    // the new window may not yet cover all of it (seen once in some forty
    // runs on a loaded machine): screenshots until one of the hub shows it
    // whole.
    player.viewScale = 800.0 / 640.0;
    DecodedImage hubAfter;
    std::string faults;
    EXPECT_TRUE(first.waitFor(
        [&] {
            hubAfter = player.screenshot();
            faults = player.lastScreenshotScreen() == "ContextOptions"
                         ? hubFaults(player, hubAfter)
                         : "a screenshot of " + player.lastScreenshotScreen();
            return faults.empty();
        },
        WAIT_SECONDS))
        << "800 x 600: " << faults;
    EXPECT_EQ(hubAfter.height, 600);

    ASSERT_TRUE(player.clickTo(-220, -190, "MyContextMain"));  // Back
    player.clickView(-220, -190);                              // Quit
    ASSERT_EQ(first.waitForExit(EXIT_SECONDS), 0) << first.output();
    EXPECT_NE(first.log().find("Changing profile to 'Tester'..."), std::string::npos);
    EXPECT_NE(first.log().find("Restarting to apply configuration."), std::string::npos);

    SavedSettings saved = loadSavedSettings(first);
    ASSERT_TRUE(saved.loaded);
    const struct {
        const char* name;
        std::size_t offset;
        std::int32_t expected;
    } changes[] = {
        {"difficulty", DIFFICULTY, 1},
        {"player 1 fire", SavedSettings::keyOffset(0, SavedSettings::ACTION_FIRE), 30},
        {"player 2 left", SavedSettings::keyOffset(1, SavedSettings::ACTION_LEFT), 0},
        {"sound volume", SOUND_VOLUME, 23},
        {"music volume", MUSIC_VOLUME, 14},
        {"audio quality", AUDIO_QUALITY, 2},
        {"video mode", RESOLUTION, 2},
    };
    for (const auto& c : changes) EXPECT_EQ(saved.at(c.offset), c.expected) << c.name;
    EXPECT_EQ(saved.bytes[SHARED_LIVES], 0);
    EXPECT_EQ(saved.bytes[IN_GAME_MUSIC], 0);

    // The second start, with a slower update rate stored beside the changes.
    ProgramRun second;
    copySavedFiles(first, second);
    const int slowRate = 10;
    saved.set(UPDATE_RATE, slowRate);
    ASSERT_TRUE(saveSettings(second, saved));
    const std::string secondWindow = testsupport::startToWindow(second, START_SECONDS);
    ASSERT_FALSE(secondWindow.empty());
    EXPECT_TRUE(second.waitFor([&] { return windowSize(second, secondWindow) == "800x600"; }, WAIT_SECONDS))
        << windowSize(second, secondWindow);
    Player::pause(5.0);
    second.signal(SIGTERM);
    ASSERT_EQ(second.waitForExit(EXIT_SECONDS), 0) << second.output();

    const SavedSettings kept = loadSavedSettings(second);
    ASSERT_TRUE(kept.loaded);
    for (const auto& c : changes) EXPECT_EQ(kept.at(c.offset), c.expected) << c.name << " after the second start";
    EXPECT_EQ(kept.bytes[SHARED_LIVES], 0);
    EXPECT_EQ(kept.bytes[IN_GAME_MUSIC], 0);

    // Paced at 10 frames a second once the record is applied: the loader's
    // frames (one a step) and at most one frame a tenth of a second after.
    const Pace pace = paceOf(second.log());
    ASSERT_GT(pace.frames, 0) << second.log();
    ASSERT_GT(pace.millisecondsAfterStartUp, 4000);
    const int loaderFrames = 140;
    EXPECT_LE(pace.frames, loaderFrames + slowRate * (pace.millisecondsAfterStartUp / 1000 + 1))
        << pace.millisecondsAfterStartUp << " ms";
}
