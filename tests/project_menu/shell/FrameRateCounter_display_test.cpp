// The frame-rate counter of the screen stack on a program paced at 25 frames
// a second by the engine's own frame, on a clock that moves only when the
// frame works or the pacer sleeps; and the debug graph of the last 512 rates.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ContextManager.h"
#include "MenuEngine.h"
#include "TickSource.h"
#include "TimeKeeper.h"

namespace {

const JColor BLACK(0, 0, 0, 255);

// Time moves only when the test or the work says so: the pacer's sleeps cost
// nothing, and the test moves the clock by the rest of each 40 ms period.
class StepClock : public TickSource {
public:
    std::uint32_t getTicksMs() override { return nowMs; }
    void delayMs(std::uint32_t) override {}
    std::uint32_t nowMs = 1000;
};

// A screen whose tick costs some milliseconds of the clock, as real work
// would; it may draw a text of its own where the counter stands.
class WorkScreen : public Context {
public:
    WorkScreen(StepClock& clock, std::uint32_t workMs) : clock(clock), workMs(workMs) {
        clearColor = BLACK;
        bShowPointer = false;
    }
    void tickContents(double t, double dt) override {
        clock.nowMs += workMs;
        Context::tickContents(t, dt);
    }
    void renderContents() override {
        Context::renderContents();
        if (!ownText.empty()) {
            pGlobal->fontSmall->drawTextAt(V3(318.0f, 238.0f, 0.0f), JColor(255, 255, 255, 255), 0x88, ownText);
        }
    }

    StepClock& clock;
    std::uint32_t workMs;
    JString ownText;
};

class FrameRateCounter : public MenuEngine {
protected:
    // The top right corner of the 640 x 480 window, where the counter stands.
    std::vector<uint32_t> corner() {
        const std::vector<uint32_t> frame = readBack();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 16; ++y) {
            for (int x = 560; x < 640; ++x) pixels.push_back(pixelAt(frame, x, y));
        }
        return pixels;
    }
    static int lit(const std::vector<uint32_t>& pixels) {
        int n = 0;
        for (uint32_t p : pixels) n += p != 0 ? 1 : 0;
        return n;
    }
    // Engine frames 40 ms apart, 3 ms of them the top screen's work.
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.nowMs += 40 - WORK_MS;
            jov()->frame(stack);
        }
    }
    void SetUp() override {
        MenuEngine::SetUp();
        keeper = std::make_unique<TimeKeeper>(&clock);
        jov()->timeKeeper = keeper.get();
    }
    void TearDown() override {
        MenuEngine::TearDown();
        jov()->timeKeeper = nullptr;
    }

    static constexpr std::uint32_t WORK_MS = 3;
    StepClock clock;
    std::unique_ptr<TimeKeeper> keeper;
};

}  // namespace

TEST_F(FrameRateCounter, ShowsTheMeasuredRateAtOnceOutsideTheLoaderInItsCorner) {
    root->config.bShowFps = true;
    jov()->timer.start(0.04);
    WorkScreen* shown = new WorkScreen(clock, WORK_MS);
    shown->bDeleteWhenFinished = true;
    stack->pushContext(shown);
    WorkScreen* loader = new WorkScreen(clock, WORK_MS);
    loader->bDeleteWhenFinished = true;
    loader->bHideFps = true;
    stack->pushContext(loader);

    // Under the loader nothing is shown or sampled.
    runFrames(10);
    stack->renderContext();
    EXPECT_EQ(lit(corner()), 0);
    EXPECT_EQ(stack->fpsShown, 0.0f);
    EXPECT_GT(jov()->fps, 300.0) << "the frame's work alone runs far faster than the frames";

    // The first frame after it samples at once: the rate of frames 40 ms
    // apart, not that of the 3 ms of work in each.
    loader->bFinished = true;
    runFrames(1);
    EXPECT_GE(stack->fpsShown, 24.0f);
    EXPECT_LE(stack->fpsShown, 26.0f);
    stack->renderContext();
    const std::vector<uint32_t> counter = corner();
    EXPECT_GT(lit(counter), 20);

    // Exactly the text "25.0", right-aligned 2 units in from the top right
    // corner.
    root->config.bShowFps = false;
    shown->ownText = "25.0";
    stack->renderContext();
    EXPECT_EQ(corner(), counter) << shown->ownText;
    keepForPerson(readBack(), "frame-rate-counter");
}

// The graph runs from the newest sample at the right edge back over the
// ring, which the frame counter indexes also once it has run past its
// largest value into the negative.
TEST_F(FrameRateCounter, TheGraphWalksTheRingBackFromTheCountersSlotEvenForANegativeCount) {
    WorkScreen* screen = new WorkScreen(clock, 0);
    screen->bDeleteWhenFinished = true;
    stack->pushContext(screen);
    frame();
    jov()->debugLevel = 4;
    jov()->frameCount = -300;  // its slot: -300 + 512 = 212
    for (int& sample : jov()->fpsHistory) sample = 0;
    // 100 units up from the bottom edge: the newest sample, and the one 300
    // frames older, drawn 300 units left of it.
    jov()->fpsHistory[212] = 400;
    jov()->fpsHistory[424] = 400;
    stack->renderContext();
    const std::vector<uint32_t> frame = readBack();
    keepForPerson(frame, "frame-rate-graph");
    // Above the target rate's line (25 frames a second, 6 units up), from
    // 10 units over the samples' height down.
    const auto litIn = [&](int left, int right) {
        int n = 0;
        for (int y = 370; y < 470; ++y) {
            for (int x = left; x < right; ++x) n += pixelAt(frame, x, y) != 0 ? 1 : 0;
        }
        return n;
    };
    EXPECT_GE(litIn(636, 640), 85) << "the newest sample";
    EXPECT_GE(litIn(336, 344), 85) << "the sample 300 frames before it";
    EXPECT_EQ(litIn(380, 600), 0) << "nothing high between them";
    EXPECT_EQ(pixelAt(frame, 639, 379), 0u) << "the newest sample's top, 100 units up";
}
