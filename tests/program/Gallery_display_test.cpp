// A walk through every screen a player reads, in each of the five
// languages, one program start a language: the title, the name dialog, the
// main menu, the profile manager, the options and each of their pages, the
// help, the high-score table and its options, the credits, the player
// selection, the game's HUD with awards, and the pause panel. Each screen is
// kept as a picture when PLUMORA_TEST_SCREENSHOTS names a folder, for a
// person to look at the texts; the test itself checks that each picture is
// of the screen it is named after, as the program's log tells, and that each
// step reached a new, drawn screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ProgramPlayer.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

constexpr double START_SECONDS = 90.0;
// The intro, the credits, the warp and the selection run on the program's
// own time, at most a twentieth of a second a frame: a loaded machine's
// longer frames stretch them. A failure limit for each wait on them.
constexpr double SCENE_SECONDS = 300.0;
const char* const LANGUAGE_NAMES[] = {"english", "french", "german", "italian", "spanish"};

// A screenshot's pixels kept to compare the next one with.
struct Kept {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

Kept keepPixels(const DecodedImage& image) {
    Kept k{image.width, image.height, {}};
    if (image.pixels)
        k.pixels.assign(image.pixels.get(), image.pixels.get() + size_t(image.width) * size_t(image.height));
    return k;
}

// Pixels with a channel above 50: the space backdrop is darker.
int litPixels(const Kept& k) {
    int n = 0;
    for (const uint32_t p : k.pixels) n += (p & 0xFF) > 50 || (p >> 8 & 0xFF) > 50 || (p >> 16 & 0xFF) > 50 ? 1 : 0;
    return n;
}

// The title's letters: warm yellow and orange.
int warmPixels(const DecodedImage& image, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            n += (p & 0xFF) > 200 && (p >> 8 & 0xFF) > 90 && (p >> 16 & 0xFF) < 90 ? 1 : 0;
        }
    return n;
}

// The opening picture's Earth: blue in the lower right corner, under the
// title too. The story after the title no longer draws it.
int earthPixels(const DecodedImage& image) {
    int n = 0;
    for (int y = 380; y < 470; ++y)
        for (int x = 400; x < 640; ++x) {
            const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            n += (p >> 16 & 0xFF) > 150 && (p & 0xFF) < 120 ? 1 : 0;
        }
    return n;
}
bool openingPicture(const DecodedImage& image) { return earthPixels(image) > 4000; }

// The burger joint's awning: strong red in the rows it crosses.
int awningPixels(const DecodedImage& image) {
    int n = 0;
    for (int y = 225; y < 255; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            n += (p & 0xFF) > 170 && (p >> 8 & 0xFF) < 80 && (p >> 16 & 0xFF) < 80 ? 1 : 0;
        }
    return n;
}

// Pixels of the two pictures that differ by more than 60 in a channel.
int changedPixels(const Kept& a, const Kept& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int(a.pixels[i] >> shift & 0xFF) - int(b.pixels[i] >> shift & 0xFF)) > 60) {
                ++n;
                break;
            }
    return n;
}

bool reddish(const std::string& colour) {
    if (colour.size() != 7) return false;
    const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
    return (rgb >> 16 & 0xFF) > 180 && (rgb >> 8 & 0xFF) < 120 && (rgb & 0xFF) < 130;
}

class Gallery : public ::testing::TestWithParam<int> {
protected:
    // F9, and the picture kept under the name when it is of the screen (as
    // the log names it), with the checks that the step reached a drawn
    // screen other than the one before.
    void shoot(const std::string& name, const std::string& screen) {
        const DecodedImage shot = player->screenshot();
        ASSERT_EQ(shot.width, 640) << name << ": no screenshot";
        ASSERT_EQ(player->lastScreenshotScreen(), screen) << name << ": the screenshot is of another screen";
        check(name, shot);
    }
    // Screenshots until one of the screen shows what the picture is named
    // for, that one kept as shoot keeps one. Screenshots of the screens
    // before it may come first; one of another screen after it, or one of it
    // that `passed` finds past the moment waited for, means that the moment
    // has gone: the test says so and fails instead of keeping a later
    // picture.
    template <class Shows, class Passed>
    void shootWhen(const std::string& name, const std::string& screen, Shows shows, Passed passed) {
        bool seen = false;
        std::string gone;
        DecodedImage found;
        const bool ended = run->waitFor(
            [&] {
                DecodedImage shot = player->screenshot();
                if (shot.width != 640) return false;  // told by the screenshot
                const std::string& on = player->lastScreenshotScreen();
                if (on != screen) {
                    if (seen) gone = "a screenshot is of " + on;
                    return seen;
                }
                seen = true;
                if (passed(shot)) {
                    gone = "a screenshot of it is past the moment";
                    return true;
                }
                if (!shows(shot)) return false;
                found = std::move(shot);
                return true;
            },
            SCENE_SECONDS);
        ASSERT_TRUE(ended) << name << ": not shown on " << screen << " within " << SCENE_SECONDS << " s";
        ASSERT_TRUE(gone.empty()) << name << ": " << screen << " went on before a screenshot caught it: " << gone;
        check(name, found);
    }
    template <class Shows>
    void shootWhen(const std::string& name, const std::string& screen, Shows shows) {
        shootWhen(name, screen, shows, [](const DecodedImage&) { return false; });
    }
    void check(const std::string& name, const DecodedImage& shot) {
        const Kept now = keepPixels(shot);
        EXPECT_GT(litPixels(now), 3000) << name << ": nothing drawn";
        if (previous.width == 640) {
            EXPECT_GT(changedPixels(previous, now), 1500) << name << ": the screen did not change";
        }
        previous = now;
        keep(name);
    }
    void keep(const std::string& name) {
        const char* folder = std::getenv("PLUMORA_TEST_SCREENSHOTS");
        if (folder == nullptr) return;
        char number[12];
        std::snprintf(number, sizeof number, "%02d", ++kept);
        const std::string target =
            std::string(folder) + "/gallery-" + LANGUAGE_NAMES[GetParam()] + "-" + number + "-" + name + ".jpg";
        const std::string command = "cp '" + player->lastScreenshot() + "' '" + target + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    // Opens a screen by a click at a point of the view, keeps it, and leaves
    // it with Escape for the screen it came from.
    void visit(int x, int y, const std::string& name, const std::string& screen, const std::string& back) {
        ASSERT_TRUE(player->clickTo(x, y, screen)) << name;
        player->moveTo(620, 20);  // off the widgets: no hover, no key bound by accident
        shoot(name, screen);
        ASSERT_TRUE(player->keyTo("Escape", back)) << name;
    }

    std::unique_ptr<ProgramRun> run;
    std::unique_ptr<Player> player;
    Kept previous;
    int kept = 0;
};

}  // namespace

TEST_P(Gallery, EveryScreenAPlayerReads) {
    const int language = GetParam();
    run = std::make_unique<ProgramRun>();
    writeWholeFile(run->savedFile("Dodazed.cfg"),
                   "[JovGraphics]\nbFullScreen=No\n\n[Jov]\ndefaultLanguage=" + std::to_string(language) + "\n");
    const std::string window = startToWindow(*run, START_SECONDS);
    ASSERT_FALSE(window.empty());
    player = std::make_unique<Player>(*run, window);

    // The maker's logo ends by itself: no key goes to it, so that none can
    // reach the intro and skip the title. The intro shows the title, with
    // the copyright line, over its opening picture from 5.2 s to 10.4 s of
    // its own time; the story after it draws that picture no more. Fire
    // then passes the intro, and the first start asks for a name.
    ASSERT_TRUE(player->on("ContextLogo"));
    bool opening = false;
    ASSERT_NO_FATAL_FAILURE(shootWhen(
        "title", "ContextLogo",
        [](const DecodedImage& shot) { return openingPicture(shot) && warmPixels(shot, 60, 200) > 2000; },
        [&](const DecodedImage& shot) {
            const bool past = opening && !openingPicture(shot);
            opening = opening || openingPicture(shot);
            return past;
        }));
    ASSERT_TRUE(player->passTheLogo());
    ASSERT_TRUE(player->on("ContextNewUser"));
    shoot("name", "ContextNewUser");
    ASSERT_TRUE(player->enterName("Ada"));
    player->moveTo(620, 20);
    shoot("menu", "MyContextMain");

    // The greeting opens the profile manager.
    visit(0, 70, "players", "ContextUserManager", "MyContextMain");

    ASSERT_TRUE(player->clickTo(0, -80, "ContextOptions"));
    player->moveTo(620, 20);
    shoot("options", "ContextOptions");
    const Kept hub = previous;
    const struct {
        int y;
        const char* name;
        const char* screen;
    } pages[] = {{80, "gameplay", "ContextOptionsGameplay"},
                 {40, "controls", "ContextOptionsControls"},
                 {0, "graphics", "ContextOptionsGraphics"},
                 {-40, "sound", "ContextOptionsSound"},
                 {-80, "network", "ContextNetworkWizard1"}};
    for (const auto& page : pages) {
        visit(0, page.y, page.name, page.screen, "ContextOptions");
        previous = hub;
    }
    visit(0, -190, "help", "ContextHelp", "ContextOptions");
    previous = hub;
    ASSERT_TRUE(player->keyTo("Escape", "MyContextMain"));

    ASSERT_TRUE(player->clickTo(0, -40, "ContextHighScores"));
    player->moveTo(620, 20);
    shoot("highscores", "ContextHighScores");
    visit(172, -190, "highscore-options", "ContextHighScoresOptions", "ContextHighScores");
    ASSERT_TRUE(player->keyTo("Escape", "MyContextMain"));

    // The credits end by themselves after a minute of their own time: the
    // picture is of the credits once the music lines have scrolled in behind
    // the first ones.
    ASSERT_TRUE(player->clickTo(0, -120, "ContextCredits"));
    ASSERT_NO_FATAL_FAILURE(shootWhen("credits", "ContextCredits", [](const DecodedImage& shot) {
        return brightPixels(shot, 120, 0, 520, 240) > 200;
    }));
    ASSERT_TRUE(player->keyTo("Escape", "MyContextMain"));

    // A game of two: the selection, then play until awards stand in the HUD.
    // Past the warp, the selection stands before the burger joint, its
    // awning's red stripes across the middle of the view.
    player->clickView(0, 0);
    ASSERT_NO_FATAL_FAILURE(shootWhen("selection", "CutsceneChoosePlayers",
                                      [](const DecodedImage& shot) { return awningPixels(shot) > 500; }));
    ASSERT_TRUE(run->waitFor(
        [&] {
            run->xdotool("keydown space keydown Shift_L sleep 0.4 keyup space keyup Shift_L");
            return reddish(run->pixelOf("root", 85, 10)) && reddish(run->pixelOf("root", 531, 10));
        },
        SCENE_SECONDS))
        << "both players' HUDs";
    shoot("hud", "GameController");
    // Both players fire and sweep until an award stands in a HUD's column
    // (white captions and points below the score panels); an award stays
    // about two seconds, so the column is looked at often. A held key fires
    // once: each sweep taps fire, so that a machine slow to take the
    // screenshots between sweeps still sees the first kill early. The column
    // is read only in screenshots of the game: a game lost meanwhile ends the
    // search instead of passing the scores' white text off as an award.
    const auto playing = [&] { return run->screen() == "GameController"; };
    std::string taps;
    for (int tap = 0; tap < 4; ++tap)
        taps += " keydown space keydown Shift_L sleep 0.15 keyup space keyup Shift_L sleep 0.1";
    bool awards = false;
    std::string shown = "GameController";
    for (int i = 0; i < 60 && !awards && shown == "GameController" && playing(); ++i) {
        // Player 1 steers with the arrows, player 2 with a and d; they sweep apart and back.
        const std::string steer = i % 2 ? "Left keydown d" : "Right keydown a";
        const std::string release = i % 2 ? "Left keyup d" : "Right keyup a";
        run->xdotool("keydown " + steer + taps + " keyup " + release);
        const DecodedImage shot = player->screenshot();
        if (shot.width != 640) continue;
        shown = player->lastScreenshotScreen();
        awards = shown == "GameController" &&
                 brightPixels(shot, 2, 22, 108, 130) + brightPixels(shot, 532, 22, 638, 130) >= 30;
    }
    ASSERT_TRUE(shown == "GameController" && playing())
        << "the game lost before an award came: the screen is '" << run->screen() << "'";
    EXPECT_TRUE(awards) << "no award in either HUD";
    if (awards) keep("hud-awards");
    previous = Kept();

    ASSERT_TRUE(player->keyTo("Escape", "ContextInGameMenu"));
    player->moveTo(620, 20);
    shoot("pause", "ContextInGameMenu");
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, Gallery, ::testing::Range(0, 5), [](const ::testing::TestParamInfo<int>& info) {
    return std::string(LANGUAGE_NAMES[info.param]);
});
