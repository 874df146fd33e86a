#include "ContextSolarSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CameraOffset.h"
#include "PlayTest.h"

namespace {

class WarpMap : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Bodies of different heights, so the stops differ.
        std::vector<Skin*> bodies;
        for (int i = 0; i < SolarSystemBodies::COUNT; ++i) bodies.push_back(regions.add(30 + 4 * i, 20 + 6 * i));
        app->bmp_planets = new SurfaceChain(bodies);
        app->bmp_fighterSideView = new SurfaceChain(regions.add(2, 40, 16));
        app->gameResourceRoot->add(app->bmp_planets);
        app->gameResourceRoot->add(app->bmp_fighterSideView);
        newGame();
    }
    double stopY(int i) const { return 240 + app->bmp_planets->getSurf(i)->height / 2; }
};

TEST_F(WarpMap, TheShipWaitsFliesToTheNewSystemsBodyWaitsAndTheMapCloses) {
    const SolarSystemBodies bodies;
    struct Case {
        int system;
        double startX;
    };
    // The first system starts 50 pixels left of the view; later ones at the
    // body just left.
    const Case cases[] = {{0, -2370.0}, {7, double(bodies.x(6))}, {10, double(bodies.x(9))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        game->system = c.system;
        const double startY = c.system > 0 ? stopY(c.system - 1) : 240.0;
        ContextSolarSystem map;
        EXPECT_EQ(map.position.x, c.startX);
        EXPECT_EQ(map.position.y, startY);
        map.onActivate(true);
        const CameraOffset& camera = CameraOffset::get();
        EXPECT_EQ(camera.x, -2320.0);
        EXPECT_EQ(camera.y, 0.0);

        // Two seconds at the start, the camera on the ship from the first frame.
        driver->step(&map, 49);
        EXPECT_EQ(map.position.x, c.startX);
        EXPECT_EQ(map.position.y, startY);
        EXPECT_EQ(camera.x, std::max(-2320.0, c.startX - 320));
        EXPECT_EQ(map.flame.targetFrame, 0);

        // The flight: the camera only follows to the right, keeping the ship
        // at or left of the view's middle.
        int flying = 0;
        double lastCamera = camera.x;
        while (map.state != ContextSolarSystem::STATE_ARRIVED && flying < 2000) {
            driver->step(&map, 1);
            ++flying;
            if (map.state == ContextSolarSystem::STATE_FLY) {
                EXPECT_EQ(map.flame.targetFrame, Engine::FULL_THRUST);
            }
            ASSERT_GE(camera.x, lastCamera);
            ASSERT_GE(camera.x, map.position.x - 320 - 1e-9);
            lastCamera = camera.x;
        }
        ASSERT_EQ(map.state, unsigned(ContextSolarSystem::STATE_ARRIVED));
        EXPECT_NEAR(map.position.x, bodies.x(c.system), 1e-6);
        EXPECT_NEAR(map.position.y, stopY(c.system), 1e-6);
        const double distance = bodies.x(c.system) - c.startX;
        EXPECT_GE(flying, int(distance / 5.0) - 1) << "about 5 pixels a frame";
        EXPECT_EQ(map.flame.targetFrame, 0);

        // Two seconds at the new body, then closed; the camera stays.
        const double arrivedCamera = camera.x;
        driver->step(&map, 49);
        EXPECT_FALSE(map.bFinished);
        driver->step(&map, 2);
        EXPECT_TRUE(map.bFinished);
        EXPECT_EQ(camera.x, arrivedCamera);
        map.onDeactivate(true);
    }
}

}  // namespace
