// Game screens: timeline triggers over real engine frames, the order of the
// render pass, and the camera offset handed between screens.
#include "QroContext.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "GameTest.h"
#include "QroBase.h"

namespace {

// Records the frames in which each trigger time fires.
class Timeline : public QroContext {
public:
    explicit Timeline(std::vector<double> at) : triggers(std::move(at)) {}
    void process() override {
        for (double at : triggers) {
            if (isAtTime(at)) fired[at].push_back(frame);
        }
        ++frame;
    }
    std::vector<double> triggers;
    std::map<double, std::vector<int>> fired;
    int frame = 0;
};

using QroContextTest = GameTest;

TEST_F(QroContextTest, EachTriggerFiresOnceInTheFrameWhoseStepPassedIt) {
    testsupport::GameDriver driver(1);
    // Frame k (from 0) moves the local time from 0.04 k to 0.04 (k + 1).
    Timeline screen({0.0, 0.05, 0.06, 0.5, 1.0001, 2.39});
    driver.step(&screen, 80);
    EXPECT_TRUE(screen.fired[0.0].empty()) << "the first tick already moved past 0";
    // 0.05 and 0.06 share a step: both fire in that frame.
    EXPECT_EQ(screen.fired[0.05], std::vector<int>{1});
    EXPECT_EQ(screen.fired[0.06], std::vector<int>{1});
    EXPECT_EQ(screen.fired[0.5], std::vector<int>{12});
    EXPECT_EQ(screen.fired[1.0001], std::vector<int>{25});
    EXPECT_EQ(screen.fired[2.39], std::vector<int>{59});
    EXPECT_NEAR(screen.time, 80 * 0.04, 1e-9);
    EXPECT_NEAR(screen.dt, 0.04, 1e-9);
}

TEST_F(QroContextTest, ChildrenRenderBeforeTheScreensOwnProcessAndThePointerIsHidden) {
    std::string log;
    class Child : public QroBase {
    public:
        explicit Child(std::string* log) : log(log) {}
        void process() override { *log += "child "; }
        std::string* log;
    };
    class Screen : public QroContext {
    public:
        explicit Screen(std::string* log) : log(log) {}
        void process() override { *log += "screen"; }
        std::string* log;
    };
    Screen screen(&log);
    EXPECT_FALSE(screen.bShowPointer);
    screen.add(new Child(&log));
    screen.render();
    EXPECT_EQ(log, "child screen");
}

TEST_F(QroContextTest, EachScreenGetsBackTheCameraOffsetItHadWhenCovered) {
    class Scene : public QroContext {
    public:
        void onQuit() override { ++quits; }
        int quits = 0;
    };
    Scene game, cutscene;
    game.onActivate(true);
    camera.set(7.0, -3.0);  // the game shakes

    // The cutscene goes on top: it starts from its own (0, 0).
    game.onDeactivate(false);
    cutscene.onActivate(true);
    EXPECT_EQ(camera.x, 0.0);
    EXPECT_EQ(camera.y, 0.0);
    camera.set(50.0, 60.0);

    // Popped: it quits once, and the game has its shake back.
    cutscene.onDeactivate(true);
    game.onActivate(false);
    EXPECT_EQ(cutscene.quits, 1);
    EXPECT_EQ(game.quits, 0);
    EXPECT_EQ(camera.x, 7.0);
    EXPECT_EQ(camera.y, -3.0);
}

}  // namespace
