#pragma once
// A player at the window of a ProgramRun: keys pressed as a person presses them,
// typed text, the pointer moved to or clicked at a window pixel or a point of
// the view, and F9 screenshots decoded. The program tracks a grabbed pointer
// by its motion alone; pushing it past the window's edge hands the system
// pointer back, and the next press grabs it again at the pixel pressed.
//
// Header only, like ProgramRun.h.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ImageCodec.h"
#include "PointerGrab.h"
#include "ProgramRun.h"
#include "TestSupport.h"

namespace testsupport {

// Channels of a screenshot pixel (top row first; the bytes R, G, B, A).
inline int greenAt(const DecodedImage& image, int x, int y) {
    return int(image.pixels[size_t(y) * size_t(image.width) + size_t(x)] >> 8 & 0xFF);
}
inline int blueAt(const DecodedImage& image, int x, int y) {
    return int(image.pixels[size_t(y) * size_t(image.width) + size_t(x)] >> 16 & 0xFF);
}
// Pixels with all three channels above 200 in the rectangle.
inline int brightPixels(const DecodedImage& image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t p = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            n += ((p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) > 200) ? 1 : 0;
        }
    }
    return n;
}

class Player {
public:
    Player(ProgramRun& run, std::string window) : run(run), window(std::move(window)) {}

    void key(const std::string& keys) {
        run.pressKey(keys);
        pause(0.2);
    }
    // One character at a time, as a player types: Shift with the capitals,
    // each key held a tenth of a second and a pause after it. A character
    // comes with its key's press, so letters that share a loaded frame are
    // all taken.
    void type(const std::string& text) {
        for (char c : text) {
            const std::string name = c == ' ' ? "space" : std::string(1, c);
            const bool shifted = c >= 'A' && c <= 'Z';
            run.xdotool(std::string(shifted ? "keydown Shift_L " : "") + "keydown " + name + " sleep 0.1 keyup " +
                        name + (shifted ? " keyup Shift_L" : ""));
            pause(0.1);
        }
    }
    // Keys held down together (xdotool names, "ctrl+alt+x") until the
    // condition holds or the failure limit passes, then let go: the program
    // takes a combination at a frame that finds all its keys down, and a
    // frame on a loaded machine outlasts any fixed hold. The display serves
    // the test program's later runs, so no key is left down. False when the
    // condition never held.
    template <class Condition>
    bool holdUntil(const std::string& keys, Condition condition, double seconds = HOLD_SECONDS) {
        run.xdotool("keydown " + keys);
        const bool held = run.waitFor(condition, seconds);
        run.xdotool("keyup " + keys);
        return held;
    }
    // The pointer over a window pixel, released from the program's grab. The
    // program lets go only at a frame after the push past its edge, and then
    // puts the pointer at the edge it crossed: the pixel is reached once that
    // is done, and again if the pointer did not stay there.
    void moveTo(int x, int y) {
        const std::string to = "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const bool released = releasePointer();
            run.xdotool(to);
            // A screen without a pointer keeps the grab: nothing to wait for.
            if (!released || pointerAt(x, y)) return;
        }
        ADD_FAILURE() << "the pointer, let go three times, did not stay at " << x << ", " << y;
    }
    // A person's click, a tenth of a second. The press takes the pointer
    // back at the pixel pressed, at the frame that acts on it: once the grab
    // shows, that frame has the click, and the next move cannot undo it. A
    // click that ends the program needs no grab to show it was taken.
    void clickAt(int x, int y) {
        moveTo(x, y);
        const bool released = !pointerGrabbed(run.display.name);
        run.xdotool("mousedown 1 sleep 0.1 mouseup 1");
        if (released && !run.waitFor([&] { return pointerGrabbed(run.display.name) || run.ended(); }, HOLD_SECONDS))
            ADD_FAILURE() << "the click at " << x << ", " << y
                          << " was not taken: the program did not take the pointer "
                          << "back within " << HOLD_SECONDS << " s";
    }
    // Points of the 640 x 480 view (centred, y up), on a window viewScale
    // times its size.
    int windowX(int viewX) const { return int(std::lround((320 + viewX) * viewScale)); }
    int windowY(int viewY) const { return int(std::lround((240 - viewY) * viewScale)); }
    void clickView(int x, int y) { clickAt(windowX(x), windowY(y)); }

    // F9, and the path of the screenshot it wrote, once written whole (a
    // JPEG ends with its end marker) and named in the log; empty, with the
    // failure told, when none came. The program takes the press at its next
    // frame, however long that is in coming, and names the file in the log
    // in that frame, after the screen changes of its tick: the change the log
    // names last before that line is the screen the picture shows
    // (lastScreenshotScreen).
    std::string screenshotFile() {
        const std::vector<std::string> before = shots();
        std::string added;
        const auto written = [&] {
            for (const std::string& name : shots()) {
                if (std::find(before.begin(), before.end(), name) != before.end()) continue;
                const std::string bytes = readWholeFile(name);
                if (bytes.size() < 2 || uint8_t(bytes[bytes.size() - 2]) != 0xFF || uint8_t(bytes.back()) != 0xD9)
                    return false;
                added = name;
                return true;
            }
            return false;
        };
        run.pressKey("F9");
        if (!run.waitFor(written, SHOT_SECONDS)) {
            ADD_FAILURE() << "F9 wrote no screenshot within " << SHOT_SECONDS << " s";
            return std::string();
        }
        const std::string line =
            "takeScreenshot(): Saving '" + run.appData + "/2.80/" + added.substr(added.rfind('/') + 1) + "'.\n";
        if (!run.waitForLog(line, SHOT_SECONDS)) {
            ADD_FAILURE() << "the log did not name the screenshot '" << added << "' within " << SHOT_SECONDS << " s";
            return std::string();
        }
        lastShot = added;
        lastShotScreen = run.screenBefore(line);
        return added;
    }
    // F9, then the new screenshot decoded; empty when none came.
    DecodedImage screenshot() {
        DecodedImage image;
        const std::string file = screenshotFile();
        if (file.empty()) return image;
        const std::string bytes = readWholeFile(file);
        ImageError error;
        decodeJPEG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false, image, error);
        return image;
    }
    // The path of the last screenshot taken; empty before the first.
    const std::string& lastScreenshot() const { return lastShot; }
    // The screen the last screenshot shows, as the log names it.
    const std::string& lastScreenshotScreen() const { return lastShotScreen; }
    // Player 2's fire key, which leaves the maker's logo and the intro and
    // types nothing, held on each of them until the next screen shows: it is
    // pressed only once the log names a logo, since the loader under them
    // drops it, and it is let go only once answered, so a busy machine's late
    // frame takes it and no second press reaches the screen after. False,
    // with the failure told, when no logo came or one did not take the key.
    bool passTheLogo() {
        const auto loading = [](const std::string& screen) {
            return screen.empty() || screen == "Loader" || screen == "ContextAutoConfigure";
        };
        // A press for each of the two logos; the third look finds neither.
        for (int press = 0; press < 3; ++press) {
            std::string screen;
            if (!run.waitFor([&] { return !loading(screen = run.screen()); }, ProgramRun::SCREEN_SECONDS)) {
                ADD_FAILURE() << "waited for the maker's logo, the screen is '" << screen << "'";
                return false;
            }
            if (screen != "ContextOrvLogo" && screen != "ContextLogo") return true;
            const int changes = run.screenChanges();
            if (!holdUntil("Shift_L", [&] { return run.screenChanges() > changes; })) {
                const std::string log = run.log();
                ADD_FAILURE() << "player 2's fire held for " << HOLD_SECONDS << " s did not leave " << screen
                              << "; the log ends:\n"
                              << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
                return false;
            }
        }
        ADD_FAILURE() << "still on the logos after a press on each: '" << run.screen() << "'";
        return false;
    }
    // Waits for the named screen on top (the class the log names at each
    // change); the failure tells which screen stood there instead.
    ::testing::AssertionResult on(const std::string& screen) {
        if (run.waitForScreen(screen)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "waited for " << screen << ", the screen is '" << run.screen() << "'";
    }
    // A click or a key that leads to another screen, and the wait for it:
    // the next input then goes to the screen meant for it.
    ::testing::AssertionResult clickTo(int x, int y, const std::string& screen) {
        clickView(x, y);
        return on(screen);
    }
    ::testing::AssertionResult keyTo(const std::string& keys, const std::string& screen) {
        key(keys);
        return on(screen);
    }
    // A first start's name, typed once the question stands, and the main
    // menu after it, drawn whole.
    ::testing::AssertionResult enterName(const std::string& name) {
        if (::testing::AssertionResult asked = on("ContextNewUser"); !asked) return asked;
        type(name);
        key("Return");
        return menuUncovered();
    }
    // The main menu on top and drawn whole. After the intro it comes in from
    // behind the screens' fader, which opens from the top left over two
    // seconds of the program's own time: a loaded machine's long frames
    // stretch them, and the Website button at the bottom right shows last.
    ::testing::AssertionResult menuUncovered() {
        if (::testing::AssertionResult shown = on("MyContextMain"); !shown) return shown;
        const bool uncovered = run.waitFor(
            [&] {
                const DecodedImage shot = screenshot();
                return shot.width == windowX(320) && lastShotScreen == "MyContextMain" &&
                       blueAt(shot, windowX(260), windowY(-190)) >= 100;
            },
            ProgramRun::SCREEN_SECONDS);
        if (uncovered) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the main menu's Website button never showed";
    }
    static void pause(double seconds) { usleep(useconds_t(seconds * 1e6)); }

    // The light ink of the name a key row of the Controls pages shows, read
    // from the screen at the row's height of the view, left of the middle
    // (the pointer that rests on the row stands right of it): within 10
    // pixels of the middle, where a name of one letter stands, and beside,
    // where only a longer name reaches. Both -1 when the screen could not be
    // read.
    struct RowInk {
        int beside = -1;
        int middle = -1;
    };
    RowInk keyRowInk(int viewY) const {
        RowInk ink;
        const int left = windowX(-88), top = windowY(viewY + 7);
        const int width = windowX(-1) - left, height = windowY(viewY - 7) - top;
        const std::string pixels = run.pixelsOf("root", left, top, width, height);
        if (pixels.empty()) return ink;
        ink.beside = ink.middle = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = 3 * (std::size_t(y) * std::size_t(width) + std::size_t(x));
                if (std::uint8_t(pixels[at]) <= 90 || std::uint8_t(pixels[at + 1]) <= 90) continue;
                (left + x < windowX(-10) ? ink.beside : ink.middle) += 1;
            }
        }
        return ink;
    }

    // Failure limits for a loaded machine, not paces: every wait ends as
    // soon as what it waits for shows.
    static constexpr double HOLD_SECONDS = 60.0;
    static constexpr double SHOT_SECONDS = 60.0;

    double viewScale = 1.0;

private:
    // Pushes the pointer past the window's left edge until the program has
    // handed the system pointer back and put it on that edge; false while it
    // keeps it. While the program holds the pointer it puts it back in the
    // middle of the window at each motion it takes: a push that finds it
    // there again was taken without crossing the edge (the first motion
    // after a grab is not counted, and a push moves the tracked pointer only
    // so far), and the next push follows at once. The grab is read before
    // the pointer: the program lets go first and then puts the pointer on
    // the edge, so the pointer on the edge after the grab is gone is the
    // program's doing.
    bool releasePointer() {
        for (int push = 0; push < 10; ++push) {
            run.xdotool("mousemove_relative -- -3000 0");
            bool released = false;
            const bool answered = run.waitFor(
                [&] {
                    const bool grabbed = pointerGrabbed(run.display.name);
                    int x = 0, y = 0;
                    if (!pointerOverWindow(run.display.name, window, x, y)) return false;
                    released = !grabbed && x <= 0;
                    return released || (grabbed && x > 0);
                },
                HOLD_SECONDS);
            if (!answered) {
                ADD_FAILURE()
                    << "the pointer pushed past the window's edge was neither put back in it nor let go within "
                    << HOLD_SECONDS << " s";
                return false;
            }
            if (released) return true;
        }
        return false;
    }
    bool pointerAt(int x, int y) const {
        int atX = 0, atY = 0;
        return pointerOverWindow(run.display.name, window, atX, atY) && atX == x && atY == y;
    }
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
    std::string lastShot;
    std::string lastShotScreen;
};

// Starts the run and waits out the start-up: the program's window, focused,
// or empty (with the failure told) when it did not come.
inline std::string startToWindow(ProgramRun& run, double seconds) {
    if (!run.start() || !run.waitForLog("Global initialization complete at t=", seconds)) {
        ADD_FAILURE() << "no start-up: " << run.output() << run.log().substr(0, 3000);
        return std::string();
    }
    const std::string window = run.focusWindow();
    if (window.empty()) ADD_FAILURE() << "no window: " << run.output();
    return window;
}

// A second start in the same state: the saved settings, profiles and user
// configuration of one run copied into another's folder.
inline void copySavedFiles(const ProgramRun& from, ProgramRun& to) {
    for (const char* file : {"Dodazed.cfg", "Dodazed.pro", "Dodazed.hst"}) {
        writeWholeFile(to.savedFile(file), readWholeFile(from.savedFile(file)));
    }
}

// The desktop's opener, for the programs started while this lives, replaced
// by a script that writes the arguments it was given, one a line, to a file
// of the run's: the script is first on PATH. It writes them beside the file
// and then renames it into place, so the file is there only whole.
class StandInOpener {
public:
    explicit StandInOpener(const ProgramRun& run)
        : folder(run.appData + "/bin"), received(run.appData + "/opened.txt") {
        const char* path = std::getenv("PATH");
        keptPath = path != nullptr ? path : "/usr/bin:/bin";
        mkdir(folder.c_str(), 0755);
        writeWholeFile(folder + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + received + ".part'\nmv '" +
                                                 received + ".part' '" + received + "'\n");
        EXPECT_EQ(chmod((folder + "/xdg-open").c_str(), 0755), 0);
        setenv("PATH", (folder + ":" + keptPath).c_str(), 1);
    }
    ~StandInOpener() { setenv("PATH", keptPath.c_str(), 1); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The arguments the opener received; it runs after the program has gone,
    // on its own, so this waits for them, up to a failure limit for a loaded
    // machine. Empty, with the failure told, when it never ran.
    std::string arguments() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(OPENER_SECONDS);
        while (!fileExists(received) && std::chrono::steady_clock::now() < end) Player::pause(0.05);
        if (fileExists(received)) return readWholeFile(received);
        ADD_FAILURE() << "the desktop's opener did not run within " << OPENER_SECONDS << " s";
        return std::string();
    }
    static constexpr int OPENER_SECONDS = 60;

private:
    std::string folder;
    std::string received;
    std::string keptPath;
};

}  // namespace testsupport
