// The whole program as a player meets it, across four starts in one folder:
// a first start that asks for the language by its flags, shows the maker's
// logo and the intro (fire leaves both), asks for a name, plays a game of two
// players with a pause in it, opens the option pages, the high-score table and
// the credits, and quits; a second start that finds the profile, settings and
// scores and is ended by SIGTERM in play; a third that crashes on request;
// and a fourth that offers the crash report. Each screen is checked by a few
// pixels of a screenshot where its layout puts them.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// The warp and the selection before play run on the program's own time, at
// most a twentieth of a second a frame: a loaded machine's longer frames
// stretch them. A failure limit.
constexpr double PLAY_SECONDS = 300.0;

// The HUD's hearts are a warm red (about 235, 66, 94).
bool heartRed(int red, int green, int blue) { return red > 180 && green < 120 && blue < 130; }

bool reddish(const std::string& colour) {
    if (colour.size() != 7) return false;
    const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
    return heartRed(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

// Whether a pixel of the bytes R, G, B of each is near white.
bool anyNearWhite(const std::string& pixels) {
    for (std::size_t at = 0; at + 2 < pixels.size(); at += 3) {
        if (std::uint8_t(pixels[at]) > 220 && std::uint8_t(pixels[at + 1]) > 220 && std::uint8_t(pixels[at + 2]) > 220)
            return true;
    }
    return false;
}

int redPixels(const DecodedImage& image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            n += heartRed(int(p & 0xFF), int(p >> 8 & 0xFF), int(p >> 16 & 0xFF)) ? 1 : 0;
        }
    }
    return n;
}

// Pixels of the rectangle in which a channel differs by more than 60: the
// drifting backdrop changes slowly, a screen's widgets change many at once.
int changedPixels(const DecodedImage& a, const DecodedImage& b, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const size_t at = size_t(y) * size_t(a.width) + size_t(x);
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(int(a.pixels[at] >> shift & 0xFF) - int(b.pixels[at] >> shift & 0xFF)) > 60) {
                    ++n;
                    break;
                }
            }
        }
    }
    return n;
}

// The hearts of both players' HUDs, top left and top right.
constexpr int HEARTS_TOP = 5, HEARTS_BOTTOM = 14;
constexpr int PLAYER1_HEARTS_LEFT = 78, PLAYER1_HEARTS_RIGHT = 116;
constexpr int PLAYER2_HEARTS_LEFT = 524, PLAYER2_HEARTS_RIGHT = 562;

// The main menu: Quit's frame at (-220, -190), blue inside, dark beside it.
void expectMainMenu(const DecodedImage& shot, const char* when) {
    ASSERT_EQ(shot.width, 640) << when;
    EXPECT_GE(blueAt(shot, 60, 430), 100) << when;
    EXPECT_LE(blueAt(shot, 25, 430), 85) << when;
}

// Both players' fire keys held together, as two players press them.
void fireBoth(ProgramRun& run, double seconds) {
    run.xdotool("keydown space keydown Shift_L sleep " + std::to_string(seconds) + " keyup space keyup Shift_L");
}

// From the main menu: Start, past the warp to the player selection, both
// players joined by their fire keys; true once both HUDs show their hearts.
bool startAGameOfTwo(ProgramRun& run, Player& player) {
    if (!player.on("MyContextMain")) return false;
    player.clickView(0, 0);
    return run.waitFor(
        [&] {
            fireBoth(run, 0.4);
            return reddish(run.pixelOf("root", 85, 10)) && reddish(run.pixelOf("root", 531, 10));
        },
        PLAY_SECONDS);
}

void expectCleanExit(ProgramRun& run, int status) {
    EXPECT_EQ(status, 0) << run.output();
    EXPECT_TRUE(contains(run.log(), "Done. Clean exit.")) << run.output();
    for (const char* file : {"Dodazed.hst", "Dodazed.pro", "Dodazed.cfg"}) {
        EXPECT_TRUE(fileExists(run.savedFile(file))) << file;
    }
}

}  // namespace

TEST(PlayerJourney, FirstStartPlaysAndQuitsThenTheNextStartsKeepItsStateThroughASignalAndReportACrash) {
    // A first start: no language chosen yet.
    ProgramRun first;
    writeWholeFile(first.savedFile("Dodazed.cfg"), "[JovGraphics]\nbFullScreen=No\n");
    ASSERT_TRUE(first.start());
    ASSERT_FALSE(first.focusWindow().empty()) << first.output();
    // The question's dark blue beside the flags; English is the first flag.
    ASSERT_TRUE(first.waitForScreen("ContextLanguageSelect", START_SECONDS)) << first.output();
    ASSERT_TRUE(first.waitFor([&] { return first.pixelOf("root", 600, 20) == "#001030"; }, START_SECONDS))
        << first.output();
    {
        // The click takes the pointer back from the system on the flag.
        Player asking(first, first.focusWindow());
        asking.clickAt(320, 90);
        ASSERT_TRUE(first.waitFor([&] { return first.screen() != "ContextLanguageSelect"; }, START_SECONDS))
            << first.output();
    }
    // The maker's logo: its name in white letters under the planet, watched
    // on the screen (the log may tell of the end of loading only after it)
    // while the log names the logo, read before each look. The logo goes by
    // itself after 3.5 s of its own time: once the log names a later screen
    // it is gone, and the test says so instead of taking the later screen's
    // white for its name.
    const auto beforeTheIntro = [](const std::string& screen) {
        return screen.empty() || screen == "ContextLanguageSelect" || screen == "Loader" ||
               screen == "ContextAutoConfigure" || screen == "ContextOrvLogo";
    };
    std::string shown;
    const bool looked = first.waitFor(
        [&] {
            shown = first.screen();
            if (!beforeTheIntro(shown)) return true;
            return shown == "ContextOrvLogo" && anyNearWhite(first.pixelsOf("root", 243, 295, 59, 1));
        },
        START_SECONDS);
    EXPECT_TRUE(looked && shown == "ContextOrvLogo")
        << "the maker's logo's name in white while the log names the logo; the screen is '" << shown << "'";
    ASSERT_TRUE(first.waitForLog("Global initialization complete at t=", START_SECONDS)) << first.output();
    const std::string window = first.focusWindow();
    ASSERT_FALSE(window.empty());
    Player player(first, window);

    // Fire leaves the logo and the intro; the new profile's name, then the menu.
    ASSERT_TRUE(player.passTheLogo());
    ASSERT_TRUE(player.enterName("Ada"));
    expectMainMenu(player.screenshot(), "after the name");

    // A game of two, played with both fire keys held while both fighters
    // sweep. A held key fires once, so the eggs keep coming: a longer sweep
    // can lose all six lives on an unlucky start, and the game is over.
    ASSERT_TRUE(startAGameOfTwo(first, player)) << "both players' HUDs";
    for (int sweep = 0; sweep < 3; ++sweep) {
        first.xdotool(
            "keydown space keydown Shift_L keydown Left keydown d sleep 2 keyup Left keyup d "
            "keydown Right keydown a sleep 2 keyup Right keyup a keyup space keyup Shift_L");
    }
    const DecodedImage playing = player.screenshot();
    ASSERT_EQ(playing.width, 640);
    EXPECT_GT(redPixels(playing, PLAYER1_HEARTS_LEFT, HEARTS_TOP, PLAYER1_HEARTS_RIGHT, HEARTS_BOTTOM) +
                  redPixels(playing, PLAYER2_HEARTS_LEFT, HEARTS_TOP, PLAYER2_HEARTS_RIGHT, HEARTS_BOTTOM),
              20)
        << "still in play after the sweeps";

    // Pause: the panel's Resume button at the centre (the pointer may stand
    // on its middle); the HUD is not drawn under it.
    ASSERT_TRUE(player.keyTo("Escape", "ContextInGameMenu"));
    const DecodedImage paused = player.screenshot();
    ASSERT_EQ(paused.width, 640);
    EXPECT_GE(blueAt(paused, 240, 244), 100) << "the Resume button";
    EXPECT_EQ(redPixels(paused, PLAYER1_HEARTS_LEFT, HEARTS_TOP, PLAYER2_HEARTS_RIGHT, HEARTS_BOTTOM), 0);
    ASSERT_TRUE(player.clickTo(0, 0, "GameController"));  // Resume
    // The game comes back from behind the screens' fader, which opens over
    // two seconds of the program's own time: the hearts show once it has.
    EXPECT_TRUE(first.waitFor(
        [&] {
            const DecodedImage resumed = player.screenshot();
            return resumed.width == 640 &&
                   redPixels(resumed, PLAYER1_HEARTS_LEFT, HEARTS_TOP, PLAYER2_HEARTS_RIGHT, HEARTS_BOTTOM) > 20;
        },
        PLAY_SECONDS))
        << "the game again";
    // Quit game asks first; Yes ends the game and the main menu is on top again.
    ASSERT_TRUE(player.keyTo("Escape", "ContextInGameMenu"));
    ASSERT_TRUE(player.clickTo(0, -40, "ContextDialog"));
    ASSERT_TRUE(player.clickTo(-85, -25, "MyContextMain"));
    expectMainMenu(player.screenshot(), "after the game");

    // The high-score table: the first row's score ends at x = 250.
    ASSERT_TRUE(player.clickTo(0, -40, "ContextHighScores"));
    const DecodedImage table = player.screenshot();
    ASSERT_EQ(table.width, 640);
    EXPECT_GT(brightPixels(table, 500, 88, 572, 108), 40) << "the first row's score";
    ASSERT_TRUE(player.clickTo(-220, -190, "MyContextMain"));  // OK

    // Each settings page of the options, opened and left by Back.
    ASSERT_TRUE(player.clickTo(0, -80, "ContextOptions"));
    const DecodedImage hub = player.screenshot();
    ASSERT_EQ(hub.width, 640);
    const struct {
        int row;
        const char* screen;
    } pages[] = {{80, "ContextOptionsGameplay"},
                 {40, "ContextOptionsControls"},
                 {0, "ContextOptionsGraphics"},
                 {-40, "ContextOptionsSound"}};
    for (const auto& [row, screen] : pages) {
        ASSERT_TRUE(player.clickTo(0, row, screen));
        // Off the rows: a key pressed over a key's row would rebind it, F9 too.
        player.moveTo(620, 20);
        const DecodedImage page = player.screenshot();
        ASSERT_EQ(page.width, 640);
        EXPECT_GT(changedPixels(hub, page, 160, 40, 480, 400), 2000) << "the page of the button at " << row;
        ASSERT_TRUE(player.clickTo(-220, -190, "ContextOptions"));
    }
    ASSERT_TRUE(player.clickTo(-220, -190, "MyContextMain"));  // Back

    // The credits: dark where the menu's buttons stood; Escape leaves them.
    ASSERT_TRUE(player.clickTo(0, -120, "ContextCredits"));
    const DecodedImage credits = player.screenshot();
    ASSERT_EQ(credits.width, 640);
    ASSERT_EQ(player.lastScreenshotScreen(), "ContextCredits");
    EXPECT_LE(blueAt(credits, 60, 430), 85) << "no Quit button over the credits";
    ASSERT_TRUE(player.keyTo("Escape", "MyContextMain"));
    expectMainMenu(player.screenshot(), "after the credits");

    player.clickView(-220, -190);  // Quit
    expectCleanExit(first, first.waitForExit(60.0));
    const std::string firstLog = first.log();
    EXPECT_TRUE(contains(firstLog, "loadStuff(): Multilanguage mode (-1).")) << "the language was asked for";
    EXPECT_TRUE(contains(firstLog, "Changing profile to 'Ada'..."));
    EXPECT_TRUE(contains(readWholeFile(first.savedFile("Dodazed.cfg")), "defaultLanguage=0"));

    // The second start finds the language, the profile and the scores, and a
    // SIGTERM in play ends it as cleanly, saving the same.
    ProgramRun second;
    copySavedFiles(first, second);
    const std::string profiles = readWholeFile(second.savedFile("Dodazed.pro"));
    const std::string window2 = startToWindow(second, START_SECONDS);
    ASSERT_FALSE(window2.empty());
    Player player2(second, window2);
    ASSERT_TRUE(player2.passTheLogo());
    ASSERT_TRUE(startAGameOfTwo(second, player2));
    second.signal(SIGTERM);
    expectCleanExit(second, second.waitForExit(60.0));
    const std::string secondLog = second.log();
    EXPECT_TRUE(contains(secondLog, "loadStuff(): Multilanguage mode (0).")) << "no question at the second start";
    EXPECT_TRUE(contains(secondLog, "Changing profile to 'Ada'..."));
    EXPECT_EQ(readWholeFile(second.savedFile("Dodazed.pro")), profiles);
    EXPECT_TRUE(contains(readWholeFile(second.savedFile("Dodazed.cfg")), "defaultLanguage=0"));

    // A crash asked for on the main menu leaves its files.
    ProgramRun crashing;
    copySavedFiles(second, crashing);
    const std::string window3 = startToWindow(crashing, START_SECONDS);
    ASSERT_FALSE(window3.empty());
    Player player3(crashing, window3);
    ASSERT_TRUE(player3.passTheLogo());
    ASSERT_TRUE(player3.on("MyContextMain"));
    EXPECT_TRUE(player3.holdUntil("ctrl+alt+x", [&] { return crashing.ended(); })) << crashing.output();
    EXPECT_EQ(crashing.waitForExit(60.0), 255) << crashing.output();
    EXPECT_TRUE(contains(crashing.output(), "Crash requested.")) << crashing.output();
    for (const char* file : {"crash.Dodazed.log", "crash.Dodazed.jpg"}) {
        ASSERT_TRUE(fileExists(crashing.savedFile(file))) << file;
    }

    // The next start offers the report.
    ProgramRun reporting;
    copySavedFiles(second, reporting);
    for (const char* file : {"crash.Dodazed.log", "crash.Dodazed.jpg"}) {
        writeWholeFile(reporting.savedFile(file), readWholeFile(crashing.savedFile(file)));
    }
    ASSERT_FALSE(startToWindow(reporting, START_SECONDS).empty());
    reporting.signal(SIGTERM);
    EXPECT_EQ(reporting.waitForExit(60.0), 0);
    EXPECT_TRUE(contains(reporting.log(), "An error report has been found on your computer.")) << reporting.log();
}
