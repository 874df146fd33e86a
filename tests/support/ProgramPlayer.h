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

class Player {
public:
    Player(ProgramRun& run, std::string window) : run(run), window(std::move(window)) {}

    void key(const std::string& keys) {
        run.pressKey(keys);
        pause(0.2);
    }
    // One character at a time, as a player types: Shift with the capitals,
    // each key held a tenth of a second and a pause after it, so that
    // successive letters never share a frame.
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
    // program lets go only at its next frame, and then puts the pointer at
    // the edge it crossed: the pixel is reached once it has let go, and
    // again if the pointer did not stay there.
    void moveTo(int x, int y) {
        const std::string to = "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const bool released = releasePointer();
            run.xdotool(to);
            const std::string placed = run.xdotool("getmouselocation");
            pause(0.3);
            // A screen without a pointer keeps the grab: nothing to wait for.
            if (!released || run.xdotool("getmouselocation") == placed) return;
        }
    }
    void clickAt(int x, int y) {
        moveTo(x, y);
        // A person's click: a tenth of a second.
        run.xdotool("mousedown 1 sleep 0.1 mouseup 1");
        pause(0.5);
    }
    // Points of the 640 x 480 view (centred, y up), on a window viewScale
    // times its size.
    int windowX(int viewX) const { return int(std::lround((320 + viewX) * viewScale)); }
    int windowY(int viewY) const { return int(std::lround((240 - viewY) * viewScale)); }
    void clickView(int x, int y) { clickAt(windowX(x), windowY(y)); }

    // F9, then the new screenshot decoded; empty when none came.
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
        const std::string bytes = readWholeFile(after.back());
        ImageError error;
        decodeJPEG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false, image, error);
        return image;
    }
    // Player 2's fire key, which leaves the maker's logo and the intro and
    // types nothing, pressed until neither is on top (nor the loader under
    // them): a press that a busy machine took late is answered, not repeated
    // blindly, and one that came too early is pressed again.
    void passTheLogo() {
        const auto before = [](const std::string& screen) {
            return screen.empty() || screen == "Loader" || screen == "ContextAutoConfigure" ||
                   screen == "ContextOrvLogo" || screen == "ContextLogo";
        };
        for (int i = 0; i < 60 && before(run.screen()); ++i) {
            const int changes = run.screenChanges();
            key("Shift_L");
            run.waitFor([&] { return run.screenChanges() > changes; }, 3.0);
        }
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
    // menu after it.
    ::testing::AssertionResult enterName(const std::string& name) {
        if (::testing::AssertionResult asked = on("ContextNewUser"); !asked) return asked;
        type(name);
        return keyTo("Return", "MyContextMain");
    }
    static void pause(double seconds) { usleep(useconds_t(seconds * 1e6)); }

    // A failure limit for a loaded machine, not a pace: the wait ends as
    // soon as what it waits for shows.
    static constexpr double HOLD_SECONDS = 60.0;

    double viewScale = 1.0;

private:
    // Pushes the pointer past the window's left edge until the program hands
    // the system pointer back; false while it keeps it.
    bool releasePointer() {
        for (int push = 0; push < 3; ++push) {
            run.xdotool("mousemove_relative -- -3000 0");
            if (run.waitFor([&] { return !pointerGrabbed(run.display.name); }, 2.0)) return true;
        }
        return false;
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
// of the run's: the script is first on PATH.
class StandInOpener {
public:
    explicit StandInOpener(const ProgramRun& run)
        : folder(run.appData + "/bin"), received(run.appData + "/opened.txt") {
        const char* path = std::getenv("PATH");
        keptPath = path != nullptr ? path : "/usr/bin:/bin";
        mkdir(folder.c_str(), 0755);
        writeWholeFile(folder + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + received + "'\n");
        EXPECT_EQ(chmod((folder + "/xdg-open").c_str(), 0755), 0);
        setenv("PATH", (folder + ":" + keptPath).c_str(), 1);
    }
    ~StandInOpener() { setenv("PATH", keptPath.c_str(), 1); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The arguments the opener received; it runs after the program has gone,
    // on its own, so this waits a while for them. Empty when it never ran.
    std::string arguments() const {
        for (int i = 0; i < 100 && !fileExists(received); ++i) Player::pause(0.1);
        Player::pause(0.1);  // written whole
        return fileExists(received) ? readWholeFile(received) : std::string();
    }

private:
    std::string folder;
    std::string received;
    std::string keptPath;
};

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

}  // namespace testsupport
