// The built program as a player meets it, measured from outside: started
// from the data folder with a fresh HOME on a private Xvfb, watched through
// the X server's damage reports (every presented frame redraws the window)
// and through /proc, driven with xdotool. Nothing in the program knows it is
// measured.
//
// Reported per run:
//   - wall time from the fork to the first presented frame, to the end of
//     loading (the log's "Global initialization complete") and to the first
//     frame of the main menu (seen by its Quit button's blue), with player
//     2's fire pressed every 0.3 s from the end of loading to leave the
//     maker's logo and the intro, as a player in a hurry does;
//   - resident memory when the main menu first shows, and after the frames;
//   - over FRAMES frames of the main menu (the first start's name answered),
//     and then over FRAMES frames of a game of two from its first wave: the
//     whole process's CPU time per frame (every thread: the GL driver's
//     too), the wall time per frame, the share of frames that came more than
//     40 ms (the game's frame period) after the one before, the 99th
//     percentile and the longest of those intervals. The engine sleeps the
//     rest of each period less a millisecond, so on a loaded machine a
//     sleep's overshoot alone puts many intervals just past 40 ms: the
//     percentile and the longest tell late frames from that.
//
// A last row measures a bare SDL window with an OpenGL context the same way:
// the floor under the first frame, the memory and the CPU time per frame.
//
// Run from a release build: `program_start_bench [runs]` (3 by default).
// It starts its own Xvfb; it needs no display of the caller's.
// Before X11's headers, whose macro None would rename a type of the test framework's.
#include "ProgramPlayer.h"
#include "ProgramRun.h"
// clang-format off
#include <GL/gl.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>


namespace {

using Clock = std::chrono::steady_clock;

constexpr int FRAMES = 1000;
constexpr double GAME_PERIOD = 0.040;
// One presented frame may reach the server in several pieces (a large
// image is split into requests); pieces closer than this are one frame.
constexpr double SAME_FRAME = 0.003;
// The main menu's Quit button: blue inside its frame, dark beside it.
constexpr int QUIT_INSIDE_X = 60, QUIT_OUTSIDE_X = 25, QUIT_Y = 430;
// A heart of each player's HUD, a warm red.
constexpr int PLAYER1_HEART_X = 85, PLAYER2_HEART_X = 531, HEART_Y = 10;
// Inside the loader's bar, which its first frame draws on black.
constexpr int LOADER_BAR_X = 320, LOADER_BAR_Y = 235;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The presented frames of everything on the display, by the time each was
// seen, and a pixel of the screen when asked.
class FrameWatch {
public:
    explicit FrameWatch(const std::string& displayName) {
        display = XOpenDisplay(displayName.c_str());
        if (display == nullptr) return;
        int error = 0;
        if (!XDamageQueryExtension(display, &damageEvent, &error)) {
            XCloseDisplay(display);
            display = nullptr;
            return;
        }
        damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
        XSync(display, False);
    }
    ~FrameWatch() {
        if (display == nullptr) return;
        XDamageDestroy(display, damage);
        XCloseDisplay(display);
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool ok() const { return display != nullptr; }

    // Takes the damage reports that came, waiting up to `seconds` for one.
    void pump(double seconds) {
        const int fd = ConnectionNumber(display);
        if (XPending(display) == 0) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval wait{0, static_cast<suseconds_t>(seconds * 1e6)};
            select(fd + 1, &readable, nullptr, nullptr, &wait);
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) continue;
            const Clock::time_point now = Clock::now();
            // Re-arms the report for the next change.
            XDamageSubtract(display, damage, None, None);
            if (frames.empty() || std::chrono::duration<double>(now - frames.back()).count() > SAME_FRAME) {
                frames.push_back(now);
            }
        }
    }

    // A screen pixel, 0xRRGGBB (the window stands at the screen's corner).
    unsigned long pixelAt(int x, int y) {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return pixel;
    }
    int blueAt(int x, int y) { return static_cast<int>(pixelAt(x, y) & 0xFF); }

    std::vector<Clock::time_point> frames;

private:
    Display* display = nullptr;
    Damage damage = 0;
    int damageEvent = 0;
};

bool heartRed(unsigned long pixel) {
    return (pixel >> 16 & 0xFF) > 180 && (pixel >> 8 & 0xFF) < 120 && (pixel & 0xFF) < 130;
}

// The whole process's CPU time (all threads) and resident memory, from /proc.
double cpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may hold spaces, in brackets.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index == 14 || index == 15) ticks += std::atof(field.c_str());
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMegabytes(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return -1.0;
}

// FRAMES frames of one screen.
struct FrameFigures {
    double cpuPerFrame = -1, wallPerFrame = -1, shareOver = -1, longest99 = -1, longest = -1;
};

struct Figures {
    double firstFrame = -1, loaded = -1, menu = -1;
    double residentAtMenu = -1, residentAfterMenu = -1;
    FrameFigures inMenu, inGame;
    std::string failure;
};

// A key press that runs beside the watch, so that no report waits for it.
void pressInBackground(const testsupport::ProgramRun& run, const std::string& key) {
    const std::string command = "DISPLAY=" + run.display.name + " xdotool keydown " + key + " sleep 0.1 keyup " + key +
                                " >/dev/null 2>&1 &";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "xdotool did not start\n");
}

// The floor the program is held against: a bare SDL window with an OpenGL
// context, cleared and presented at the game's period, in the process that
// the benchmark starts in the program's place.
constexpr const char* BARE_WINDOW_VARIABLE = "PROGRAM_START_BENCH_BARE_WINDOW";

int bareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(640, 480, 0, SDL_OPENGL) == nullptr) return 1;
    // Grey: the loader's bar pixel, which the watch takes for a first frame, is lit.
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    for (int frame = 0; frame < 100 * FRAMES; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) frame = 100 * FRAMES;
        }
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapBuffers();
        // About the engine's pacing, which sleeps the period less its granularity.
        SDL_Delay(static_cast<Uint32>(GAME_PERIOD * 1000.0) - 2);
    }
    SDL_Quit();
    return 0;
}

// The whole process's CPU time per frame, wall time per frame and frame
// intervals over FRAMES frames from now.
// False when too few frames came.
bool measureFrames(testsupport::ProgramRun& run, FrameWatch& watch, FrameFigures& figures) {
    const size_t first = watch.frames.size();
    const Clock::time_point start = Clock::now();
    const double cpuBefore = cpuSeconds(run.processId());
    while (watch.frames.size() <= first + FRAMES && secondsSince(start) < 600.0) watch.pump(0.05);
    const double cpuAfter = cpuSeconds(run.processId());
    if (watch.frames.size() <= first + FRAMES) return false;
    const size_t last = first + FRAMES;
    // The frames counted are those after the first, each measured from its predecessor.
    std::vector<double> intervals;
    for (size_t i = first + 1; i <= last; ++i) {
        intervals.push_back(std::chrono::duration<double>(watch.frames[i] - watch.frames[i - 1]).count());
    }
    const long over = std::count_if(intervals.begin(), intervals.end(), [](double t) { return t > GAME_PERIOD; });
    std::sort(intervals.begin(), intervals.end());
    figures.longest99 = intervals[intervals.size() * 99 / 100];
    figures.longest = intervals.back();
    const double span = std::chrono::duration<double>(watch.frames[last] - watch.frames[first]).count();
    figures.wallPerFrame = span / FRAMES;
    figures.cpuPerFrame = (cpuAfter - cpuBefore) / static_cast<double>(watch.frames.size() - first);
    figures.shareOver = static_cast<double>(over) / FRAMES;
    return true;
}

Figures measureOnce(const std::string& bareWindowProgram);

// A display that a loaded machine let time out is started again.
Figures measureWithDisplay(const std::string& bareWindowProgram) {
    Figures figures;
    for (int attempt = 0; attempt < 3; ++attempt) {
        figures = measureOnce(bareWindowProgram);
        if (figures.failure.rfind("no display", 0) != 0) break;
    }
    return figures;
}

Figures measureOnce(const std::string& bareWindowProgram) {
    Figures figures;
    testsupport::ProgramRun run;
    if (!bareWindowProgram.empty()) run.program = bareWindowProgram;
    // A first start in a fresh folder, but with the window and the first
    // language that the run folder's configuration names.
    FrameWatch watch(run.display.name);
    if (!watch.ok()) {
        figures.failure = "no display with damage reports on '" + run.display.name + "'";
        return figures;
    }
    // What the display reported before the program is none of its frames.
    watch.pump(0.2);
    watch.frames.clear();
    const Clock::time_point start = Clock::now();
    if (!run.start()) {
        figures.failure = "no start";
        return figures;
    }
    // The window's mapping is reported too, black: the loader's first frame
    // is the first with its bar.
    while (figures.firstFrame < 0 && secondsSince(start) < 30.0) {
        const size_t seen = watch.frames.size();
        watch.pump(0.05);
        if (watch.frames.size() != seen && watch.pixelAt(LOADER_BAR_X, LOADER_BAR_Y) != 0) {
            figures.firstFrame = std::chrono::duration<double>(watch.frames.back() - start).count();
        }
    }
    if (figures.firstFrame < 0) {
        figures.failure = "no frame";
        return figures;
    }
    if (!bareWindowProgram.empty()) {
        figures.residentAtMenu = residentMegabytes(run.processId());
        if (!measureFrames(run, watch, figures.inMenu)) figures.failure = "too few frames";
        figures.residentAfterMenu = residentMegabytes(run.processId());
        run.signal(SIGTERM);
        run.waitForExit(30.0);
        return figures;
    }

    while (run.log().find("Global initialization complete at t=") == std::string::npos && secondsSince(start) < 60.0) {
        watch.pump(0.02);
    }
    figures.loaded = secondsSince(start);
    if (run.log().find("Global initialization complete at t=") == std::string::npos) {
        figures.failure = "no end of loading; the program's output: " + run.output();
        return figures;
    }
    const std::string window = run.focusWindow();
    if (window.empty()) {
        figures.failure = "no window";
        return figures;
    }
    Clock::time_point lastPress = Clock::now() - std::chrono::seconds(1);
    size_t checked = watch.frames.size();
    while (figures.menu < 0 && secondsSince(start) < 60.0) {
        if (secondsSince(lastPress) > 0.3) {
            // Player 2's fire leaves the logo and the intro and types nothing.
            pressInBackground(run, "Shift_L");
            lastPress = Clock::now();
        }
        watch.pump(0.01);
        if (watch.frames.size() == checked) continue;
        checked = watch.frames.size();
        if (watch.blueAt(QUIT_INSIDE_X, QUIT_Y) >= 100 && watch.blueAt(QUIT_OUTSIDE_X, QUIT_Y) <= 85) {
            figures.menu = std::chrono::duration<double>(watch.frames.back() - start).count();
            figures.residentAtMenu = residentMegabytes(run.processId());
        }
    }
    if (figures.menu < 0) {
        figures.failure = "no main menu; the program's output: " + run.output();
        return figures;
    }

    // The first start's name, one letter a frame, held past a slow frame.
    for (const char* letter : {"b", "e", "n", "c", "h", "Return"}) {
        run.xdotool(std::string("keydown ") + letter + " sleep 0.3 keyup " + letter + " sleep 0.1");
    }
    const Clock::time_point settle = Clock::now();
    while (secondsSince(settle) < 1.0) watch.pump(0.05);

    if (!measureFrames(run, watch, figures.inMenu)) {
        figures.failure = "too few frames in the main menu";
        return figures;
    }
    figures.residentAfterMenu = residentMegabytes(run.processId());

    // A game of two from its first wave: Start, both fire keys pressed until
    // both HUDs show their hearts, then held (the fighters fire on their own)
    // through the frames. The fighters stand still, so the game may end in
    // them: the figures are of the game's first waves as they come.
    testsupport::Player player(run, window);
    player.clickView(0, 0);
    const Clock::time_point started = Clock::now();
    bool joined = false;
    while (!joined && secondsSince(started) < 60.0) {
        run.xdotool("keydown space keydown Shift_L sleep 0.3 keyup space keyup Shift_L");
        watch.pump(0.0);
        joined = heartRed(watch.pixelAt(PLAYER1_HEART_X, HEART_Y)) && heartRed(watch.pixelAt(PLAYER2_HEART_X, HEART_Y));
    }
    if (!joined) {
        figures.failure = "no game";
        return figures;
    }
    run.xdotool("keydown space keydown Shift_L");
    const bool played = measureFrames(run, watch, figures.inGame);
    run.xdotool("keyup space keyup Shift_L");
    if (!played) figures.failure = "too few frames in play";
    run.signal(SIGTERM);
    if (run.waitForExit(30.0) != 0) figures.failure = "no clean exit";
    return figures;
}

}  // namespace

void printStartRow(const std::string& name, const Figures& f) {
    std::printf("%-6s %11.3f %7.3f %9.3f %11.1f %11.1f%s%s\n", name.c_str(), f.firstFrame, f.loaded, f.menu,
                f.residentAtMenu, f.residentAfterMenu, f.failure.empty() ? "" : "  failed: ", f.failure.c_str());
    std::fflush(stdout);
}

void printFrameRow(const std::string& name, const FrameFigures& f) {
    std::printf("%-14s %9.2f %10.2f %9.1f %10.1f %8.1f\n", name.c_str(), 1000.0 * f.cpuPerFrame, 1000.0 * f.wallPerFrame,
                100.0 * f.shareOver, 1000.0 * f.longest99, 1000.0 * f.longest);
}

int main(int argc, char** argv) {
    if (std::getenv(BARE_WINDOW_VARIABLE) != nullptr) return bareWindow();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The driver's threads as the program's own runs set them.
    setenv("LP_NUM_THREADS", "2", 0);
    std::vector<std::pair<std::string, Figures>> all;
    int failures = 0;
    for (int i = 1; i <= runs; ++i) all.emplace_back("run " + std::to_string(i), measureWithDisplay(""));
    // The bare window: no loading, no menu (-1); its frames are in the "menu" row.
    setenv(BARE_WINDOW_VARIABLE, "1", 1);
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) > 0) all.emplace_back("bare", measureWithDisplay(self));

    std::printf("%-6s %11s %7s %9s %11s %11s\n", "", "first frame", "loaded", "main menu", "RSS at menu", "RSS after");
    std::printf("%-6s %11s %7s %9s %11s %11s\n", "", "s", "s", "s", "MB", "MB");
    for (const auto& [name, figures] : all) {
        printStartRow(name, figures);
        if (!figures.failure.empty()) ++failures;
    }
    std::printf("\n%-14s %9s %10s %9s %10s %8s\n", "", "CPU/frame", "wall/frame", "over 40ms", "99th pct", "longest");
    std::printf("%-14s %9s %10s %9s %10s %8s\n", "", "ms", "ms", "%", "ms", "ms");
    for (const auto& [name, figures] : all) {
        printFrameRow(name + (name == "bare" ? "" : ", menu"), figures.inMenu);
        if (name != "bare") printFrameRow(name + ", play", figures.inGame);
    }
    return failures == 0 ? 0 : 1;
}
