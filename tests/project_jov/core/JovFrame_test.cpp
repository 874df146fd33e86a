// The engine frame and its modes on a bare engine with a scripted clock: no
// window, so no drawing; what the frame decides and measures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Context.h"
#include "Jov.h"
#include "JovBase.h"
#include "TestEngine.h"
#include "VirtualClock.h"

namespace {

// Records the mode steps it is told of.
class ModeWatcher : public JovBase {
public:
    void onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode) override {
        // Packs a step into two digits, so 32 means from mode 3 to mode 2. The watcher is put in
        // no tree; existing is enough for it to be notified.
        steps.push_back(oldMode * 10 + newMode);
    }
    std::vector<int> steps;
};

// A root screen that takes some engine time to tick.
class BusyScreen : public Context {
public:
    explicit BusyScreen(testsupport::VirtualClock& clock) : clock(clock) {}
    void tickContents(double, double) override {
        ++ticks;
        // Moves the virtual clock instead of really working, so a tick costs an exact number of
        // milliseconds.
        clock.advance(workMs);
    }
    testsupport::VirtualClock& clock;
    std::uint32_t workMs = 0;
    int ticks = 0;
};

class Frame : public TestEngine {
protected:
    // The pacer's period is 0.04 s in these tests unless one restarts it.
    void SetUp() override { jov()->timer.start(0.04); }
    // The position of each text in the log, which must all be there in order.
    void expectInOrder(const std::vector<std::string>& texts) {
        const std::string log = logText();
        std::size_t at = 0;
        for (const std::string& text : texts) {
            const std::size_t found = log.find(text, at);
            ASSERT_NE(found, std::string::npos) << "missing after " << at << ": " << text << "\n" << log;
            // The next search begins past this match, so a text listed twice has to occur twice in
            // the log.
            at = found + text.size();
        }
    }

    // As a member it is in place before SetUp starts the pacer.
    testsupport::ScopedVirtualTime time{10, 1000};
};

}  // namespace

TEST_F(Frame, ARequestStepsOneModeAtATimeAndNotifiesEachStep) {
    ModeWatcher watcher;
    // Going from 3 to 1 passes through 2, with one notification for each step.
    jov()->changeJOVmode(1);
    EXPECT_EQ(jov()->jovMode, 1);
    EXPECT_EQ(watcher.steps, (std::vector<int>{32, 21}));
    // Asking for the mode already held is still logged as a request and as complete.
    jov()->changeJOVmode(1);
    expectInOrder({"changeJOVmode(): Change request from 3 to 1 (t=", "changeJOVmode(): Changing mode from 3 to 2.\n",
                   "changeJOVmode(): Notifying ", "changeJOVmode(): Changing mode from 2 to 1.\n",
                   "changeJOVmode(): Notifying ", "changeJOVmode(): Mode change complete.\n",
                   "changeJOVmode(): Change request from 1 to 1", "changeJOVmode(): Mode change complete.\n"});
}

TEST_F(Frame, NoModeChangeWhileShuttingDown) {
    jov()->bShuttingDown = true;
    jov()->changeJOVmode(2);
    EXPECT_EQ(jov()->jovMode, Jov::MODE_OK);
    expectInOrder({"changeJOVmode(): Shutdown in progress -- ignoring.\n"});
    // The flag was only set by hand, so it is put back before the fixture ends the engine.
    jov()->bShuttingDown = false;
}

TEST_F(Frame, FocusLossAndReturnEachTakeAFrameOfTheirOwn) {
    ModeWatcher watcher;
    BusyScreen root(time.clock);
    jov()->bHasFocus = false;
    // This frame is spent on the change from 3 to 2: the root is not ticked and frameCount stays
    // at 0.
    jov()->frame(&root);
    EXPECT_EQ(jov()->jovMode, 2);
    EXPECT_EQ(root.ticks, 0);
    EXPECT_EQ(jov()->frameCount, 0);
    // Ticking while paused is the default: the game runs on without focus.
    jov()->frame(&root);
    EXPECT_EQ(root.ticks, 1);
    jov()->bHasFocus = true;
    jov()->frame(&root);
    EXPECT_EQ(jov()->jovMode, Jov::MODE_OK);
    // The return to mode 3 uses up its frame in the same way, so the tick count does not move.
    EXPECT_EQ(root.ticks, 1);
    EXPECT_EQ(watcher.steps, (std::vector<int>{32, 23}));
}

TEST_F(Frame, PausedFrameWithoutTickingSleepsAndOnlyDraws) {
    BusyScreen root(time.clock);
    jov()->bTickWhilePaused = false;
    jov()->bHasFocus = false;
    jov()->frame(&root);
    // The first frame only entered mode 2. Dropping its sleeps leaves just those of the paused
    // frame to compare.
    time.clock.sleeps.clear();
    jov()->frame(&root);
    EXPECT_EQ(time.clock.sleeps, (std::vector<std::uint32_t>{500}));
    EXPECT_EQ(root.ticks, 0);
    EXPECT_EQ(jov()->frameCount, 0);
}

TEST_F(Frame, PendingRestartRebuildsThePresentationOverThreeFrames) {
    ModeWatcher watcher;
    jov()->bRestartPending = true;
    // The first frame goes down two modes, clears the request and still counts as a frame. The
    // next two climb one mode each and are not counted, so frameCount stays at 1.
    jov()->frame(nullptr);
    EXPECT_EQ(jov()->jovMode, 1);
    EXPECT_FALSE(jov()->bRestartPending);
    EXPECT_EQ(jov()->frameCount, 1);
    jov()->frame(nullptr);
    EXPECT_EQ(jov()->jovMode, 2);
    jov()->frame(nullptr);
    EXPECT_EQ(jov()->jovMode, Jov::MODE_OK);
    EXPECT_EQ(jov()->frameCount, 1);
    EXPECT_EQ(watcher.steps, (std::vector<int>{32, 21, 12, 23}));
}

TEST_F(Frame, PendingRestartWithoutFocusIsAppliedAsWell) {
    jov()->bHasFocus = false;
    // Focus loss takes the engine to mode 2 first, so the restart then has one step left to reach
    // mode 1.
    jov()->frame(nullptr);
    jov()->bRestartPending = true;
    jov()->frame(nullptr);
    EXPECT_EQ(jov()->jovMode, 1);
    EXPECT_FALSE(jov()->bRestartPending);
}

TEST_F(Frame, FramesArePacedToThePeriodOnTheEngineClock) {
    BusyScreen root(time.clock);
    // 15 ms of work in a 40 ms period leaves 25 ms to wait. Spacing is measured from start to
    // start, so the work must not lengthen it.
    root.workMs = 15;
    std::vector<double> starts;
    for (int i = 0; i < 5; ++i) {
        jov()->frame(&root);
        starts.push_back(jov()->timer.frameStart);
    }
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // The pacer wakes a granularity early and the sleep overshoots by as much.
        EXPECT_NEAR(starts[i] - starts[i - 1], 0.04, 0.0015) << i;
    }
    EXPECT_NEAR(jov()->getFrameDelta(), 0.04, 0.0015);
}

TEST_F(Frame, StatisticsOfTheFirstFramesAndTheHistoryRing) {
    BusyScreen root(time.clock);
    // 20 ms of work gives 1 / 0.02 = 50 fps: the rate is taken from the work, without the pacer's
    // wait.
    root.workMs = 20;
    jov()->frame(&root);
    EXPECT_NEAR(jov()->fps, 50.0, 1e-6);
    EXPECT_DOUBLE_EQ(jov()->forcedFps, jov()->fps);
    // The slot is the frame count after the frame, so the first frame fills slot 1 and the third
    // slot 3.
    EXPECT_EQ(jov()->fpsHistory[1], static_cast<int>(jov()->fps));
    EXPECT_NEAR(jov()->totalFrameTime, 0.02, 1e-9);

    // Work that takes no measurable time yields a fixed ceiling instead of a division by zero; the
    // history keeps it cut to a whole number.
    root.workMs = 0;
    jov()->frame(&root);
    jov()->frame(&root);
    EXPECT_EQ(jov()->fps, 99999.99999999999);
    EXPECT_EQ(jov()->fpsHistory[3], 99999);
    // From one render end to the next: a whole paced period.
    EXPECT_NEAR(jov()->forcedFps, 1.0 / 0.04, 1.0);

    // The next frame is number 512, which wraps round to slot 0.
    jov()->frameCount = 511;
    jov()->frame(&root);
    EXPECT_EQ(jov()->fpsHistory[0], 99999);
}

TEST_F(Frame, StatisticsAreZeroedEveryFrame) {
    jov()->statVertices = 7;
    jov()->statInvXforms = 3;
    // With no root to draw, the zeros can only come from the reset.
    jov()->frame(nullptr);
    EXPECT_EQ(jov()->statVertices, 0);
    EXPECT_EQ(jov()->statInvXforms, 0);
}

TEST_F(Frame, FocusEventsAreLoggedWithTheirStateNames) {
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.gain = 0;
    event.active.state = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    jov()->sdlOnEvent(&event);
    expectInOrder({"sdlOnEvent(): SDL_ACTIVEEVENT: gain=0, state=SDL_APPINPUTFOCUS SDL_APPACTIVE \n"});
    // The handler logs the loss but leaves bHasFocus alone; setting it is up to the caller's event
    // loop.
    EXPECT_TRUE(jov()->bHasFocus);
}

TEST(Shutdown, NumberedStepsEndTheLog) {
    testsupport::ScopedRunFolders folders;
    std::string logPath;
    {
        testsupport::ScopedEngine engine;
        // The path is copied while the engine lives. The log is read only after the inner block
        // has ended the engine, and the folders outlive both.
        logPath = engine.get()->logger->path;
    }
    const std::string log = testsupport::readWholeFile(logPath);
    std::size_t at = log.find("~Jov(): Initiating shutdown...\n");
    ASSERT_NE(at, std::string::npos) << log;
    // No frame ran, so the summary of rendered frames is left out.
    EXPECT_EQ(log.find("Rendered"), std::string::npos);
    for (int step = 1; step <= 14; ++step) {
        const std::string line = "~Jov(): " + std::to_string(step) + "...\n";
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << log;
    }
    // Release mode lists no objects.
    EXPECT_EQ(log.find("Objects still allocated"), std::string::npos);
    const std::string last = "~Jov(): Done. Clean exit.\n";
    // Compares the tail of the log, so nothing may follow the closing line. The steps found above
    // guarantee that the log is longer than that line, which keeps the subtraction from wrapping.
    EXPECT_EQ(log.compare(log.size() - last.size(), last.size(), last), 0) << log;
}
