// The deterministic driver under a small game scene: real engine frames of
// exactly 0.04 s, scripted input through the input device, and the same
// state frame for frame from the same seed and script.
#include "GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Explosion.h"
#include "Feather.h"
#include "GameTest.h"
#include "JovListOwner.h"
#include "KeyCodes.h"
#include "MathConstants.h"
#include "Navigator.h"
#include "PingPongCounter.h"
#include "QroContext.h"
#include "Sprite.h"
#include "Surface.h"

namespace {

// A patrol that picks a random new point each time it arrives.
class Patrol : public Navigator {
public:
    void onArrive() override { addMove(std::rand() % 640, std::rand() % 480, AUTO_HANDLE, AUTO_HANDLE, 0, 0, 0); }
};

// A ship moved by the arrow keys that bursts on fire, a cursor on the mouse,
// random feathers, a patrol and a flapping counter.
class Scene : public QroContext {
public:
    explicit Scene(gametest::Regions& regions)
        : sparks(regions.chain(128, 14, 14)),
          feathers(regions.chain(8, 18, 18)),
          shipFrame(regions.add(44, 44)),
          ship(320, 400, &shipFrame),
          cursor(0, 0, &shipFrame),
          flap(0, 7, -1, 0) {
        effects = new JovListOwner();
        add(effects);
        patrol.onArrive();
    }
    void process() override {
        const JovInput& input = *theJov->input;
        if (input.keys[DIK_LEFT]) ship.x -= 4;
        if (input.keys[DIK_RIGHT]) ship.x += 4;
        if (input.keys[DIK_UP]) ship.y -= 4;
        if (input.keys[DIK_SPACE] && !input.keysPrev[DIK_SPACE]) {
            effects->add(new Explosion(ship.x, ship.y, 40, 4.0, 0.0, TWO_PI, sparks.get()));
        }
        if (std::rand() % 10 == 0) effects->add(new Feather(std::rand() % 640, 0, feathers.get()));
        cursor.x = input.mousePosition.x;
        cursor.y = 480 - input.mousePosition.y;
        patrol.update();
        flap.step();
        ship.process();
        cursor.process();
    }
    // Everything the scene's future depends on.
    std::vector<double> snapshot() const {
        std::vector<double> state{ship.x,
                                  ship.y,
                                  cursor.x,
                                  cursor.y,
                                  patrol.position.x,
                                  patrol.position.y,
                                  double(flap.value),
                                  double(effects->getCount()),
                                  time};
        for (const BasicLink* node = effects->head; node != nullptr; node = node->next) {
            if (const auto* feather = dynamic_cast<const Feather*>(node)) {
                state.insert(state.end(), {feather->x, feather->y, double(feather->life)});
            } else if (const auto* burst = dynamic_cast<const Explosion*>(node)) {
                state.insert(state.end(), {burst->sparcs[0].x, burst->sparcs[39].life});
            }
        }
        return state;
    }

    std::unique_ptr<SurfaceChain> sparks;
    std::unique_ptr<SurfaceChain> feathers;
    Surface shipFrame;
    Sprite ship;
    Sprite cursor;
    JovListOwner* effects;
    Patrol patrol;
    PingPongCounter flap;
};

class GameDriverTest : public GameTest {
protected:
    // Runs the scene for 120 frames on this script and seed; the state after every frame.
    std::vector<std::vector<double>> run(unsigned seed) {
        testsupport::GameDriver driver(seed);
        driver.holdKey(5, 10, DIK_RIGHT);
        driver.holdKey(20, 3, DIK_UP);
        driver.holdKey(30, 2, DIK_SPACE);
        driver.holdKey(60, 2, DIK_SPACE);
        driver.moveMouse(8, 40, 30);
        Scene scene(regions);
        std::vector<std::vector<double>> states;
        driver.step(&scene, 120, [&](int) { states.push_back(scene.snapshot()); });
        return states;
    }
};

TEST_F(GameDriverTest, TheSameSeedAndScriptGiveTheSameStateFrameForFrame) {
    const auto first = run(1234);
    const auto second = run(1234);
    ASSERT_EQ(first.size(), 120u);
    for (size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
    }
    // The script reached the scene: 10 frames right, 3 up, the mouse moved
    // 40 right and 30 down from the centre.
    EXPECT_EQ(first.back()[0], 360.0);
    EXPECT_EQ(first.back()[1], 388.0);
    EXPECT_EQ(first[8][2], 360.0);
    EXPECT_EQ(first[8][3], 270.0);
    // And the generator decides: another seed gives another game.
    EXPECT_NE(run(99), first);
}

TEST_F(GameDriverTest, EveryFrameStepsTheScreenByOneNominalPeriod) {
    testsupport::GameDriver driver(1);
    QroContext screen;
    std::vector<double> steps;
    driver.step(&screen, 50, [&](int) { steps.push_back(screen.dt); });
    for (double step : steps) EXPECT_NEAR(step, 0.04, 1e-12);
    EXPECT_NEAR(screen.time, 2.0, 1e-9);
    EXPECT_EQ(driver.frame(), 50);
}

TEST_F(GameDriverTest, ScriptedInputArrivesBeforeItsFrameThroughTheDevice) {
    testsupport::GameDriver driver(1);
    driver.holdKey(2, 3, DIK_A);
    driver.mouseButtonDown(1, 0);
    driver.mouseButtonUp(2, 0);
    std::vector<int> keyDown, buttonDown;
    driver.step(nullptr, 7, [&](int) {
        keyDown.push_back(driver.device().keys[DIK_A]);
        buttonDown.push_back(driver.device().mouseButtons[0]);
    });
    EXPECT_EQ(keyDown, (std::vector<int>{0, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(buttonDown, (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));
}

}  // namespace
