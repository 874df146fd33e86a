// The menus of the built program driven as a player drives them, from a
// first start: the name asked for, the greeting, the high-score table, a
// second profile added and chosen, Quit; then a second start in the same
// folder picks up the chosen profile. Screenshots taken with F9 are checked
// by pixels where the layout puts the widgets.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ImageCodec.h"
#include "ProfileList.h"
#include "ProgramRun.h"
#include "TestSupport.h"

using testsupport::ProgramRun;

namespace {

constexpr double START_SECONDS = 90.0;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The player at the window: keys held longer than a frame, and clicks at a
// window pixel. The program tracks a grabbed pointer by its motion alone;
// pushing it past the window's edge hands the system pointer back, and the
// next press grabs it again at the pixel pressed.
class Player {
public:
    Player(ProgramRun& run, std::string window) : run(run), window(std::move(window)) {}

    void key(const std::string& keys) {
        run.pressKey(keys);
        pause(0.1);
    }
    // One character a frame, as a player types: Shift goes down first, so
    // that the letter is the only key going down in its frame. Each letter is
    // held longer than the slowest frame of a loaded machine: a letter that
    // goes down and up between two frames is never seen.
    void type(const std::string& text) {
        for (char c : text) {
            const std::string name = c == ' ' ? "space" : std::string(1, c);
            const bool shifted = c >= 'A' && c <= 'Z';
            run.xdotool(std::string(shifted ? "keydown Shift_L sleep 0.3 " : "") + "keydown " + name + " sleep 0.8 keyup " +
                        name + (shifted ? " keyup Shift_L" : ""));
            pause(0.1);
        }
    }
    void clickAt(int x, int y) {
        for (int i = 0; i < 3; ++i) {
            run.xdotool("mousemove_relative -- -3000 0");
            pause(0.2);
        }
        run.xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
        pause(0.2);
        // Held, like the keys, longer than a slow frame.
        run.xdotool("mousedown 1 sleep 0.4 mouseup 1");
        pause(0.5);
    }
    // A click at a point of the 640 x 480 view (centred, y up).
    void clickView(int x, int y) { clickAt(320 + x, 240 - y); }
    // F9, then the new screenshot decoded.
    DecodedImage screenshot() {
        const std::vector<std::string> before = shots();
        DecodedImage image;
        // A press a loaded machine let slip between two frames is pressed again.
        for (int attempt = 0; attempt < 3 && shots().size() == before.size(); ++attempt) {
            key("F9");
            run.waitFor([&] { return shots().size() > before.size(); }, 10.0);
        }
        const std::vector<std::string> after = shots();
        if (after.size() <= before.size()) return image;
        pause(0.5);  // written whole
        const std::string bytes = testsupport::readWholeFile(after.back());
        ImageError error;
        decodeJPEG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false, image, error);
        return image;
    }
    static void pause(double seconds) { usleep(useconds_t(seconds * 1e6)); }

private:
    std::vector<std::string> shots() const {
        std::vector<std::string> names;
        const std::string command = "ls '" + run.appData + "/2.80/' 2>/dev/null | grep '^Dodazed.*jpg$' | sort";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char line[512];
            while (fgets(line, sizeof line, pipe) != nullptr) {
                std::string name(line);
                if (!name.empty() && name.back() == '\n') name.pop_back();
                names.push_back(run.appData + "/2.80/" + name);
            }
            pclose(pipe);
        }
        return names;
    }

    ProgramRun& run;
    std::string window;
};

// The blue channel of a window pixel (top row first; the bytes R, G, B, A).
int blueAt(const DecodedImage& image, int x, int y) {
    return int(image.pixels[size_t(y) * size_t(image.width) + size_t(x)] >> 16 & 0xFF);
}

int brightPixels(const DecodedImage& image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            n += ((p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) > 200) ? 1 : 0;
        }
    }
    return n;
}

// Waits for the start-up, finds the window and leaves the maker's logo with
// player 2's fire key, which types nothing into a name.
std::string reachMenu(ProgramRun& run) {
    if (!run.start() || !run.waitForLog("Global initialization complete at t=", START_SECONDS)) return "";
    const std::string window = run.focusWindow();
    Player player(run, window);
    for (int i = 0; i < 3; ++i) {
        player.key("Shift_L");
        Player::pause(0.8);
    }
    return window;
}

void copySavedFiles(const ProgramRun& from, ProgramRun& to) {
    for (const char* file : {"Dodazed.cfg", "Dodazed.pro", "Dodazed.hst"}) {
        testsupport::writeWholeFile(to.savedFile(file), testsupport::readWholeFile(from.savedFile(file)));
    }
}

}  // namespace

TEST(Menus, FirstStartAsksForANameThenTheMenuGreetsItAndAChosenProfileLastsToTheNextStart) {
    ProgramRun first;
    const std::string window = reachMenu(first);
    ASSERT_FALSE(window.empty()) << first.output();
    Player player(first, window);

    // No way out of the name: Escape does nothing. The 16th letter is refused.
    player.key("Escape");
    player.type("Adalovelacexyzwq");
    player.key("Return");

    // The main menu: the High scores button's frame at (0, -40), 200 x 32
    // around it, and Quit's at (-220, -190), 128 wide. The drifting nebula
    // behind them stays darker than a button's blue.
    const DecodedImage menu = player.screenshot();
    ASSERT_EQ(menu.width, 640);
    ASSERT_EQ(menu.height, 480);
    for (const auto& inside : {std::pair{230, 280}, {410, 280}, {320, 266}, {60, 430}, {140, 430}}) {
        EXPECT_GE(blueAt(menu, inside.first, inside.second), 100) << inside.first << ", " << inside.second;
    }
    for (const auto& outside : {std::pair{205, 280}, {435, 280}, {320, 300}, {320, 254}, {25, 430}, {175, 430}}) {
        EXPECT_LE(blueAt(menu, outside.first, outside.second), 85) << outside.first << ", " << outside.second;
    }

    // The table of ten default entries: the first row's "100,000" ends at x = 250.
    player.clickView(0, -40);
    const DecodedImage table = player.screenshot();
    ASSERT_EQ(table.width, 640);
    EXPECT_GT(brightPixels(table, 500, 88, 572, 108), 40) << "the first row's score";
    EXPECT_GT(brightPixels(table, 500, 358, 572, 378), 30) << "the tenth row's score";
    EXPECT_GT(brightPixels(table, 70, 88, 100, 108), 0) << "the first row's empty name, \"...\" at x = -250";
    player.clickView(-220, -190);  // OK

    // The profile manager through the greeting; Add asks for the second name.
    player.clickView(0, 60);
    player.clickView(-160, -128);
    player.type("Bob");
    player.key("Return");
    // Back to the first profile: its row is the first.
    player.clickView(0, 60);
    player.clickView(-100, 135);
    player.clickView(160, -128);  // Done
    player.clickView(-220, -190);  // Quit
    ASSERT_EQ(first.waitForExit(60.0), 0) << first.output();
    // The log reaches its file in pieces: read it once the program has ended.
    const std::string log = first.log();
    EXPECT_TRUE(contains(log, "Done. Clean exit."));
    const size_t named = log.find("Changing profile to 'Adalovelacexyzw'...");
    const size_t added = log.find("Changing profile to 'Bob'...");
    const size_t chosen = log.find("Changing profile to 'Adalovelacexyzw'...", named + 1);
    ASSERT_NE(named, std::string::npos) << log;
    ASSERT_NE(added, std::string::npos) << log;
    ASSERT_NE(chosen, std::string::npos) << log;
    EXPECT_LT(named, added);
    EXPECT_LT(added, chosen);

    ProgramRun second;
    copySavedFiles(first, second);
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.waitForLog("Global initialization complete at t=", START_SECONDS)) << second.output();
    EXPECT_TRUE(contains(second.log(), "Changing profile to 'Adalovelacexyzw'...")) << second.log();
    second.signal(SIGTERM);
    EXPECT_EQ(second.waitForExit(30.0), 0);
}

TEST(Menus, APressOnTheDeleteButtonNeverAlsoPicksTheProfileRowUnderIt) {
    ProgramRun run;
    {
        // Ten profiles, possible only from a profile file, written by the program's own list.
        const char* saved = std::getenv("U3_APP_DATA_PATH");
        const std::string previous = saved != nullptr ? saved : "";
        setenv("U3_APP_DATA_PATH", run.appData.c_str(), 1);
        {
            ProfileList profiles;
            for (const char* name : {"Ann", "Ben", "Cid", "Dot", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"}) {
                profiles.add(JString(name));
            }
            profiles.setCurrent(0);
        }
        setenv("U3_APP_DATA_PATH", previous.c_str(), 1);
    }
    const std::string window = reachMenu(run);
    ASSERT_FALSE(window.empty()) << run.output();
    Player player(run, window);
    player.clickView(0, 60);  // the greeting: the profile manager
    // Row 9's band (-150 < y <= -120) lies under the Delete button (0, -128).
    // Delete asks first; "Yes" removes the current profile, Ann, and Ben moves into her row.
    player.clickView(0, -130);
    player.clickView(-85, -25);  // "Yes"
    player.clickView(-100, 105);  // row 1, away from the buttons: now Cid
    player.clickView(160, -128);  // Done
    player.clickView(-220, -190);  // Quit
    ASSERT_EQ(run.waitForExit(60.0), 0) << run.output();
    const std::string log = run.log();
    EXPECT_TRUE(contains(log, "Changing profile to 'Cid'...")) << log;
    EXPECT_FALSE(contains(log, "Changing profile to 'Jon'...")) << log;
}
