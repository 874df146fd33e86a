// The whole engine in a window: start-up in order, the fatal end of a missing
// or incomplete static configuration, paced frames on a root screen, focus
// loss and return, the F9 screenshot and the console driven through the X
// server with xdotool, and the numbered shutdown with the user configuration
// saved. The test plays the application shell's main loop.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Console.h"
#include "Context.h"
#include "ExpectFatal.h"
#include "FileManager.h"
#include "FontQuad.h"
#include "GameInfo.h"
#include "GraphicsEngine.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovGraphics.h"
#include "JovInput.h"
#include "KeyCodes.h"
#include "Logger.h"
#include "MemoryImageFile.h"
#include "Platform.h"
#include "ProgramRun.h"
#include "TestEngine.h"
#include "TickSource.h"
#include "TimeKeeper.h"

// Last: the X11 headers define names such as None and Bool.
#include <SDL_syswm.h>

namespace {

const char* const STATIC_CONFIGURATION =
    "[Language]\nbMultilanguage=Yes\nsingleLanguage=0\n"
    "[Edition]\nbHoliday=No\n"
    "[Graphics]\nditherDepth=16\n"
    "[Input]\nhardwareMouseScaling=1.5\n";

// A window: under the test display a full screen would take the whole screen.
const char* const USER_CONFIGURATION = "[JovGraphics]\nbFullScreen=No\n";

class CountingScreen : public Context {
public:
    void tickContents(double t, double dt) override {
        ++ticks;
        Context::tickContents(t, dt);
    }
    int ticks = 0;
};

// Keeps the OpenGL driver loaded across SDL restarts (see GraphicsEngine.h).
struct DriverKeeper : GraphicsEngine {
    using GraphicsEngine::keepOpenGLDriverLoaded;
};

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        pclose(pipe);
    }
    return out;
}

// The platform's clock and sleep for the engine's time keeper, with each sleep noted
// beside the clock reading that came before it: what the frame pacer asked
// for, whatever the system's scheduler then made of it. Only the engine's
// own thread is noted.
class NotingClock : public TickSource {
public:
    struct Sleep {
        std::uint32_t afterMs;  // the reading the sleep followed
        std::uint32_t askedMs;
    };
    std::uint32_t getTicksMs() override {
        const std::uint32_t now = TickSource::system().getTicksMs();
        if (std::this_thread::get_id() == owner) lastReadingMs = now;
        return now;
    }
    void delayMs(std::uint32_t milliseconds) override {
        if (std::this_thread::get_id() == owner) sleeps.push_back({lastReadingMs, milliseconds});
        TickSource::system().delayMs(milliseconds);
    }

    std::vector<Sleep> sleeps;

private:
    const std::thread::id owner = std::this_thread::get_id();
    std::uint32_t lastReadingMs = 0;
};

// The running engine's time keeper swapped for one on the noting clock, on
// the same time, for as long as the object lives; the engine's own is back
// for its shutdown.
class NotedTime {
public:
    explicit NotedTime(Jov& engine) : engine(engine), own(engine.timeKeeper) {
        keeper = std::make_unique<TimeKeeper>(&clock);
        keeper->discardedTime = own->discardedTime;
        engine.timeKeeper = keeper.get();
        clock.sleeps.clear();
    }
    ~NotedTime() { engine.timeKeeper = own; }
    NotedTime(const NotedTime&) = delete;
    NotedTime& operator=(const NotedTime&) = delete;

    NotingClock clock;

private:
    Jov& engine;
    TimeKeeper* own;
    std::unique_ptr<TimeKeeper> keeper;
};

// A paced frame: its start and length, what was left of the period for the
// pacer to wait when its work was done, and the sleep the pacer asked for.
struct PacedFrame {
    double start = 0.0;
    double length = 0.0;
    double remaining = 0.0;
    std::vector<NotingClock::Sleep> sleeps;
};

// Frames of a paced run. How late a loaded machine wakes the engine from a
// sleep says nothing of the pacer, so what is checked is what it asked: a
// frame with time left when its work was done asks the time keeper for the
// rest of the configured period less the sleep granularity, in whole
// milliseconds cut toward zero, or one millisecond when no more than the
// granularity is left; a frame whose work ran over asks for nothing. No
// frame is shorter than the period allows either, since the pacer wakes at
// most a granularity early.
void expectPacedAt(const std::vector<PacedFrame>& frames, double period) {
    const TimeKeeper& keeper = *theJov->timeKeeper;
    for (const PacedFrame& frame : frames) {
        SCOPED_TRACE(testing::Message() << "frame at " << frame.start << " s");
        // The clock counts whole milliseconds: a reading may be up to one early.
        EXPECT_GE(frame.length, period - keeper.sleepGranularity - 0.0035);
        if (frame.remaining <= 0.0) {
            EXPECT_TRUE(frame.sleeps.empty());
            continue;
        }
        ASSERT_EQ(frame.sleeps.size(), 1u);
        const double waitBegan = frame.sleeps[0].afterMs / 1000.0 - keeper.discardedTime;
        const double rest = (frame.start + period) - waitBegan;
        EXPECT_NEAR(frame.remaining, rest, 1e-9);
        const double asked = frame.sleeps[0].askedMs / 1000.0;
        const double due = frame.remaining - keeper.sleepGranularity;
        if (due <= 0.0) {
            EXPECT_EQ(frame.sleeps[0].askedMs, 1u) << "no more left than the granularity";
        } else {
            EXPECT_LE(asked, due + 1e-9);
            EXPECT_GT(asked, due - 0.001 - 1e-9);
        }
    }
}

class EngineStartup : public ::testing::Test {
protected:
    void SetUp() override {
        // Keys and focus go through the display from outside: a display of
        // the program's own, which no test beside it moves the focus on.
        static testsupport::PrivateDisplay display;
        ASSERT_FALSE(display.name.empty());
        setenv("DISPLAY", display.name.c_str(), 1);
        DriverKeeper::keepOpenGLDriverLoaded();
        testsupport::writeWholeFile("Dodazed.cfg.static", STATIC_CONFIGURATION);
        testsupport::writeWholeFile(configPath(), USER_CONFIGURATION);
    }
    void TearDown() override { endEngine(); }

    static std::string configPath() { return getAppDataPath(true) + GAME_NAME + ".cfg"; }

    void startEngine() {
        engine = new Jov();
        logPath = engine->logger->path;
        root = new CountingScreen();
    }
    void endEngine() {
        notedTime.reset();
        delete root;
        root = nullptr;
        delete engine;
        engine = nullptr;
        theJov = nullptr;
    }
    std::string logText() const {
        if (engine != nullptr && engine->logger->stream) engine->logger->stream->flush();
        return testsupport::readWholeFile(logPath);
    }

    // One turn of the application shell's main loop.
    void turn() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_ACTIVEEVENT && (event.active.state & SDL_APPINPUTFOCUS) != 0) {
                engine->bHasFocus = event.active.gain != 0;
            }
            engine->sdlOnEvent(&event);
        }
        engine->frame(root);
    }
    // Turns of the main loop until `frames` frames ran, and until at least
    // `waited` of them had time left to wait (at most a thousand frames):
    // each frame with its pacer's wait. A turn that only changed the
    // engine's mode ran no frame.
    std::vector<PacedFrame> pacedFrames(int frames, int waited) {
        if (!notedTime) notedTime = std::make_unique<NotedTime>(*engine);
        std::vector<PacedFrame> paced;
        int withTimeLeft = 0;
        for (int turns = 0; turns < 1000 && (int(paced.size()) < frames || withTimeLeft < waited); ++turns) {
            notedTime->clock.sleeps.clear();
            const int frameCount = engine->frameCount;
            turn();
            if (engine->frameCount == frameCount) continue;
            const FramePacer& pacer = engine->timer;
            paced.push_back(
                {pacer.previousFrameStart, engine->getFrameDelta(), pacer.remainingAtWait, notedTime->clock.sleeps});
            if (pacer.remainingAtWait > 0.0) ++withTimeLeft;
        }
        EXPECT_GE(withTimeLeft, waited) << "frames with time left to wait";
        return paced;
    }
    // Runs the main loop while the shell command runs, then until done holds
    // (at most about ten seconds of frames).
    bool runWhile(const std::string& command, const std::function<bool()>& done) {
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        bool exited = false;
        for (int i = 0; i < 2000; ++i) {
            turn();
            if (!exited && waitpid(child, &status, WNOHANG) == child) exited = true;
            if (exited && done()) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (!exited) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        return false;
    }
    // The window under the pointer and focused, so that keys reach it.
    void focusWindow() {
        // This engine's own window: other tests may show theirs on the display.
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_EQ(SDL_GetWMInfo(&info), 1);
        window = std::to_string(static_cast<unsigned long>(info.info.x11.wmwindow));
        EXPECT_TRUE(runWhile("xdotool windowfocus --sync " + window + " mousemove --window " + window + " 10 10",
                             [this] { return engine->bHasFocus && engine->jovMode == Jov::MODE_OK; }));
    }
    // Keys held down longer than a frame, one after the other.
    static std::string keys(const std::vector<std::string>& names) {
        std::string command = "xdotool";
        for (const std::string& name : names)
            command += " keydown " + name + " sleep 0.08 keyup " + name + " sleep 0.04";
        return command;
    }
    static std::string typed(const std::string& text) {
        std::vector<std::string> names;
        for (char ch : text) names.push_back(ch == ' ' ? "space" : ch == '.' ? "period" : std::string(1, ch));
        names.push_back("Return");
        return keys(names);
    }
    // Left Shift + back-quote. The console takes the combination in the
    // update that sees the back-quote's press with Shift still down, and a
    // loaded frame can outlast any fixed hold: Shift is let go only once the
    // console has answered.
    bool toggleConsole() {
        const bool shown = engine->console->bShown;
        const bool toggled = runWhile("xdotool keydown Shift_L sleep 0.05 keydown grave sleep 0.08 keyup grave",
                                      [&] { return engine->console->bShown != shown; });
        const bool released =
            runWhile("xdotool keyup Shift_L", [this] { return engine->input->keys[DIK_LSHIFT] == 0; });
        return toggled && released;
    }

    Jov* engine = nullptr;
    // Once made, the engine's clock until its shutdown.
    std::unique_ptr<NotedTime> notedTime;
    // Made after the engine and deleted before it: screens are engine objects.
    CountingScreen* root = nullptr;
    std::string logPath;
    std::string window;
    testsupport::ScopedRunFolders folders;
};

}  // namespace

TEST_F(EngineStartup, StartsInOrderRunsAndShutsDownSavingTheConfiguration) {
    startEngine();
    const std::string startLog = logText();
    const char* const order[] = {
        "\tApplication: Dodazed version 2.80\n",
        "Jov engine\n",
        "Version: JovXX build ",
        "Using SDL linked version: 1.2.",
        "Using SDL compiled version: 1.2.15\n",
        "Starting SDL...\n",
        "Ok.\n",
        "ErrorManager(): Starting...\n",
        "TimeKeeper(): Starting...\n",
        "FileManager(): Starting...\n",
        "ResourceManager(): Starting...\n",
        "JovInput(): Starting...\n",
        "JovGraphics(): Starting...\n",
        "JovAudio(): Starting...\n",
        "Console(): Starting console...\n",
        "JovNetwork(): Starting...\n",
        "Jov(): Started.\n",
    };
    std::size_t at = 0;
    for (const char* line : order) {
        const std::size_t found = startLog.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << startLog;
        at = found;
    }
    // The engine's clock runs before the first line: no prefix is a wrapped count.
    const std::regex prefix("^\\+([0-9]+)\t");
    std::size_t lineStart = 0;
    while (lineStart < startLog.size()) {
        const std::size_t end = startLog.find('\n', lineStart);
        const std::string line = startLog.substr(lineStart, end - lineStart);
        std::smatch m;
        if (std::regex_search(line, m, prefix)) {
            EXPECT_LT(std::stoul(m[1]), 60000u) << line;
        }
        lineStart = end == std::string::npos ? startLog.size() : end + 1;
    }
    EXPECT_TRUE(engine->bRelease);
    EXPECT_TRUE(engine->bMultilanguage);
    EXPECT_DOUBLE_EQ(engine->hardwareMouseScaling, 1.5);
    EXPECT_EQ(engine->ditherDepth, 16);

    // Paced frames at the configured period, on the engine's own clock.
    for (int i = 0; i < 5; ++i) turn();
    expectPacedAt(pacedFrames(40, 10), 0.015);
    EXPECT_EQ(root->ticks, engine->frameCount);

    focusWindow();
    if (HasFatalFailure()) return;

    // Focus lost: mode 2 with the audio paused; focus back: mode 3, audio on.
    const std::string rootWindow = commandOutput("xdotool search --maxdepth 0 --name '' | head -n 1");
    EXPECT_TRUE(runWhile("xdotool windowfocus " + rootWindow, [this] { return engine->jovMode == 2; }));
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED);
    const int pausedTicks = root->ticks;
    for (int i = 0; i < 3; ++i) turn();
    EXPECT_GT(root->ticks, pausedTicks) << "the game ticks on while paused";
    focusWindow();
    EXPECT_EQ(engine->jovMode, Jov::MODE_OK);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
    const std::string modeLog = logText();
    EXPECT_NE(modeLog.find("sdlOnEvent(): SDL_ACTIVEEVENT: gain=0, state="), std::string::npos);
    EXPECT_NE(modeLog.find("changeJOVmode(): Changing mode from 3 to 2.\n"), std::string::npos);
    EXPECT_NE(modeLog.find("changeJOVmode(): Changing mode from 2 to 3.\n"), std::string::npos);

    // F9: a screenshot named after the game, the time and the engine time.
    const std::regex shotName(std::string(GAME_NAME) +
                              " [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}\\.[0-9]{2}\\.[0-9]{2} [0-9]+\\.[0-9]{3}\\.jpg\n");
    const std::string listing = "ls '" + getAppDataPath(true) + "'";
    auto shots = [&] {
        const std::string files = commandOutput(listing);
        return std::distance(std::sregex_iterator(files.begin(), files.end(), shotName), std::sregex_iterator());
    };
    EXPECT_TRUE(runWhile(keys({"F9"}), [&] { return shots() == 1; })) << commandOutput(listing);
    // The log names the file, so that a reader of the log knows which screen it shows.
    const std::string shotFiles = commandOutput(listing);
    std::smatch shot;
    ASSERT_TRUE(std::regex_search(shotFiles, shot, shotName)) << shotFiles;
    const std::string shotPath = getAppDataPath(true) + shot.str().substr(0, shot.length() - 1);
    EXPECT_NE(logText().find("takeScreenshot(): Saving '" + shotPath + "'.\n"), std::string::npos) << logText();

    // The console: shown with left Shift + back-quote, commands typed into it.
    EXPECT_TRUE(toggleConsole());
    EXPECT_TRUE(engine->console->bShown);
    EXPECT_TRUE(runWhile(typed("fps 0.02"), [this] { return engine->timer.period == 0.02; }));
    EXPECT_TRUE(runWhile(typed("debug 3"), [this] { return engine->debugLevel == 3; }));
    EXPECT_TRUE(runWhile(typed("nonsense"), [this] { return !engine->console->history.empty(); }));
    ASSERT_EQ(engine->console->history.size(), 1u);
    EXPECT_EQ(engine->console->history[0], "Unknown command: nonsense");
    EXPECT_EQ(engine->console->commandLine, "");
    EXPECT_TRUE(toggleConsole());
    EXPECT_FALSE(engine->console->bShown);
    expectPacedAt(pacedFrames(20, 5), 0.02);

    const int frames = engine->frameCount;
    endEngine();
    const std::string log = testsupport::readWholeFile(logPath);
    std::size_t step = log.find("~Jov(): Initiating shutdown...\n");
    ASSERT_NE(step, std::string::npos);
    EXPECT_NE(log.find("~Jov(): Rendered " + std::to_string(frames) + " frames, avg="), std::string::npos);
    for (int i = 1; i <= 14; ++i) {
        step = log.find("~Jov(): " + std::to_string(i) + "...\n", step);
        ASSERT_NE(step, std::string::npos) << i;
    }
    EXPECT_NE(log.find("~Jov(): Done. Clean exit.\n", step), std::string::npos);

    // The first start wrote every key of the section Jov with its default.
    const std::string config = testsupport::readWholeFile(configPath());
    for (const char* line :
         {"warning=Do NOT modify this file unless you are explicitly instructed to do so!\n", "debugLevel=0\n",
          "debugCode=1\n", "frameRate=0.01500000\n", "maxFrameDuration=0.05000000\n", "defaultLanguage=-1\n",
          "bTickWhilePaused=Yes\n", "[JovNetwork]\nbEmulateLocalhost=Yes\n", "[JovAudio]\n", "[JovInput]\n",
          "bFullScreen=No\n"}) {
        EXPECT_NE(config.find(line), std::string::npos) << line << "\n" << config;
    }
    EXPECT_NE(config.find("[Jov]\n"), std::string::npos);
}

TEST_F(EngineStartup, DebugCodeSelectsDebugMode) {
    testsupport::writeWholeFile(configPath(),
                                std::string(USER_CONFIGURATION) + "[Jov]\ndebugCode=48213\ndebugLevel=3\n");
    startEngine();
    EXPECT_FALSE(engine->bRelease);
    EXPECT_EQ(engine->debugLevel, 3);
    // F9 in a frame without a root screen: what no screen draws is red.
    engine->input->keysPending[DIK_F9] = 1;
    engine->frame(nullptr);
    engine->input->keysPending[DIK_F9] = 0;
    const std::string files = commandOutput("ls '" + getAppDataPath(true) + "' | grep '[.]jpg$'");
    ASSERT_FALSE(files.empty());
    {
        // An engine object itself: it goes before the engine.
        engine->fileManager->bForceDisk = true;
        MemoryImageFile shot(JString(getAppDataPath(true) + files.substr(0, files.find('\n'))), false);
        engine->fileManager->bForceDisk = false;
        ASSERT_EQ(shot.width, 640);
        const std::uint32_t centre = shot.pImageData[240 * 640 + 320];
        EXPECT_NEAR(int(centre & 0xFF), 255, 8);
        EXPECT_NEAR(int((centre >> 8) & 0xFF), 0, 8);
    }
    endEngine();
    // Every engine object went with its service: the listing is empty.
    const std::string log = testsupport::readWholeFile(logPath);
    EXPECT_NE(log.find("~Jov(): 14...\n"), std::string::npos);
    const std::size_t listing = log.find("~Jov(): Objects still allocated (memory leaks?):\n");
    ASSERT_NE(listing, std::string::npos) << log;
    EXPECT_NE(log.find("~Jov(): Done. Clean exit.\n", listing), std::string::npos);
    EXPECT_EQ(log.find("~Jov(): ", log.find('\n', listing) + 1), log.find("~Jov(): Done. Clean exit.\n", listing));
    // Only defaultLanguage is written back: the file keeps its debug level.
    EXPECT_NE(testsupport::readWholeFile(configPath()).find("debugLevel=3\n"), std::string::npos);
}

// A start-up that must end through the fatal-error sink with the message,
// after the devices were made (the crash screenshot is there) and before
// "Started.".
static void expectFatalStart(const char* messageRegex) {
    EXPECT_EXIT(
        {
            dup2(2, 1);
            new Jov();
        },
        ::testing::ExitedWithCode(255), messageRegex);
    const std::string crash = testsupport::readWholeFile(getAppDataPath(true) + "crash." + GAME_NAME + ".log");
    EXPECT_NE(crash.find("JovNetwork(): Done."), std::string::npos) << crash;
    EXPECT_NE(crash.find("Forced exit."), std::string::npos) << crash;
    EXPECT_EQ(crash.find("Jov(): Started."), std::string::npos) << crash;
    EXPECT_TRUE(testsupport::fileExists(getAppDataPath(true) + "crash." + GAME_NAME + ".jpg"));
}

TEST_F(EngineStartup, MissingStaticConfigurationEndsThroughTheFatalPath) {
    std::remove("Dodazed.cfg.static");
    expectFatalStart("\\*\\*\\* ERROR \\*\\*\\* Error: File './Dodazed.cfg.static' does not exist\\.");
}

TEST_F(EngineStartup, IncompleteStaticConfigurationEndsThroughTheFatalPath) {
    std::string lacking = STATIC_CONFIGURATION;
    lacking.erase(lacking.find("bHoliday=No\n"), 12);
    testsupport::writeWholeFile("Dodazed.cfg.static", lacking);
    expectFatalStart("Key 'bHoliday' could not be found in section 'Edition'\\.");
}

TEST_F(EngineStartup, VideoThatDoesNotStartIsFatalBeforeAnyService) {
    testsupport::ScopedEnv driver("SDL_VIDEODRIVER", "nosuchdriver");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            new Jov();
        },
        ::testing::ExitedWithCode(255), "Statement: SDL_Init\\(SDL_INIT_VIDEO\\)==0\n Function: Jov\\(\\)");
    const std::string crash = testsupport::readWholeFile(getAppDataPath(true) + "crash." + GAME_NAME + ".log");
    EXPECT_NE(crash.find("Starting SDL...\n"), std::string::npos) << crash;
    EXPECT_EQ(crash.find("ErrorManager(): Starting..."), std::string::npos) << crash;
    EXPECT_NE(crash.find("Forced exit."), std::string::npos) << crash;
}

// The running engine answers a crash by signal: the crash log for the next
// start's report holds the whole log, "Started." and the note included, and
// the process ends by the signal.
TEST_F(EngineStartup, CrashBySignalLeavesTheCrashLog) {
    EXPECT_EXIT(
        {
            new Jov();
            raise(SIGSEGV);
        },
        endedByCrashSignal(SIGSEGV), crashOutput(SIGSEGV, "*** ERROR *** Crashed by signal 11 (SIGSEGV)."));
    const std::string crash = testsupport::readWholeFile(getAppDataPath(true) + "crash." + GAME_NAME + ".log");
    EXPECT_NE(crash.find("Jov(): Started.\n\tcrashSignal(): Crashed by signal 11 (SIGSEGV).\n"), std::string::npos)
        << crash;
}

// A user configuration as a careless user leaves it: every value the engine
// cannot work with is repaired at start-up (logged, and saved at the clean
// exit), and the extremes it can work with are kept. Each row is one whole
// start, a few frames and the shutdown.
TEST_F(EngineStartup, HostileUserConfigurationStartsRepairedAndIsSavedRepaired) {
    struct Case {
        const char* section;
        const char* key;
        const char* held;
        const char* stored;  // the value the saved file holds
        std::function<double(Jov&, FontQuad&)> field;
        double used;  // what the engine works with
    };
    const auto period = [](Jov& e, FontQuad&) { return e.timer.period; };
    const auto step = [](Jov& e, FontQuad&) { return e.maxFrameDuration; };
    const auto language = [](Jov& e, FontQuad&) { return double(e.defaultLanguage); };
    const auto fovWidth = [](Jov& e, FontQuad&) { return double(e.graphics->fovWidth); };
    const auto fovHeight = [](Jov& e, FontQuad&) { return double(e.graphics->fovHeight); };
    const auto screenWidth = [](Jov& e, FontQuad&) { return double(e.graphics->screenWidth); };
    const auto frequency = [](Jov& e, FontQuad&) { return double(e.audio->frequency); };
    const auto repeatRate = [](Jov& e, FontQuad&) { return e.input->repeatRate; };
    const auto deadZone = [](Jov& e, FontQuad&) { return e.input->joystickDeadZone; };
    const auto ttl = [](Jov&, FontQuad& f) { return double(f.cacheTTLframes); };
    const Case cases[] = {
        {"Jov", "frameRate", "1e6", "0.01500000", period, 0.015},
        {"Jov", "frameRate", "1e10", "0.01500000", period, 0.015},
        {"Jov", "frameRate", "-0.001", "0.01500000", period, 0.015},
        {"Jov", "frameRate", "nan", "0.01500000", period, 0.015},
        {"Jov", "frameRate", "0", "0", period, 0.0},
        {"Jov", "frameRate", "0.25", "0.25", period, 0.25},
        {"Jov", "maxFrameDuration", "0", "0.05000000", step, 0.05},
        {"Jov", "maxFrameDuration", "1e300", "0.05000000", step, 0.05},
        {"Jov", "maxFrameDuration", "1", "1", step, 1.0},
        {"Jov", "defaultLanguage", "5", "-1", language, -1},
        {"Jov", "defaultLanguage", "-2", "-1", language, -1},
        {"Jov", "defaultLanguage", "4", "4", language, 4},
        {"JovGraphics", "fovHeight", "0", "480", fovHeight, 480},
        {"JovGraphics", "fovWidth", "-2147483648", "640", fovWidth, 640},
        {"JovGraphics", "fovWidth", "2147483647", "640", fovWidth, 640},
        {"JovGraphics", "fovWidth", "16", "16", fovWidth, 16},
        {"JovGraphics", "screenWidth", "-1", "640", screenWidth, 640},
        {"JovAudio", "frequency", "-22050", "22050", frequency, 22050},
        {"JovAudio", "frequency", "2147483647", "22050", frequency, 22050},
        {"JovAudio", "frequency", "8000", "8000", frequency, 8000},
        {"JovAudio", "frequency", "96000", "96000", frequency, 96000},
        {"JovAudio", "mixBufferDuration", "-1", "0.10000000", frequency, 22050},
        {"JovInput", "repeatRate", "inf", "0.10000000", repeatRate, 0.1},
        {"JovInput", "joystickDeadZone", "2", "0.20000000", deadZone, 0.2},
        {"FontQuad", "cacheTTLframes", "2147483647", "2", ttl, 2},
        {"FontQuad", "cacheTTLframes", "-1", "2", ttl, 2},
    };
    for (const Case& c : cases) {
        const std::string line = std::string(c.key) + "=" + c.held;
        SCOPED_TRACE(std::string("[") + c.section + "] " + line);
        testsupport::writeWholeFile(configPath(),
                                    std::string(USER_CONFIGURATION) + "[" + c.section + "]\n" + line + "\n");
        startEngine();
        {
            // An engine object: made after the engine, gone before it.
            FontQuad font;
            EXPECT_DOUBLE_EQ(c.field(*engine, font), c.used);
        }
        for (int i = 0; i < 3; ++i) turn();
        const bool repaired = std::string(c.held) != c.stored;
        const std::string repair = std::string("ConfigSection(): [") + c.section + "] " + c.key + "='" + c.held +
                                   "' is out of range: using the default " + c.stored + ".\n";
        EXPECT_EQ(logText().find(repair) != std::string::npos, repaired) << logText();
        endEngine();
        EXPECT_NE(testsupport::readWholeFile(logPath).find("~Jov(): Done. Clean exit.\n"), std::string::npos);
        const std::string saved = testsupport::readWholeFile(configPath());
        EXPECT_NE(saved.find(std::string("[") + c.section + "]\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find(std::string("\n") + c.key + "=" + c.stored + "\n"), std::string::npos) << saved;
    }
}
