// The cutscene stage and its scripted fighter: how the fighter turns, where
// its flames and exhaust sit, how it reaches its start point, and how a
// scene without a script starts and stops the music and is closed.
#include "Cutscene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathConstants.h"
#include "MyGlobal.h"
#include "SceneStackTest.h"
#include "SurfaceChain.h"

namespace {

using CutsceneTest = SceneStackTest;

int frameShown(const PlayerShipCutscene& ship) {
    for (int i = 0; i < PlayerShipCutscene::DIRECTIONS; ++i) {
        if (ship.pSurface == myGlobal()->bmp_fighter360->getSurf(i)) return i;
    }
    return -1;
}

TEST_F(CutsceneTest, AFighterThatOnlyResetsHalvesItsWayToTheStartFacingUp) {
    PlayerShipCutscene ship;
    ship.reset(270, 550);
    const double expected[][2] = {{135, 275}, {202.5, 412.5}, {236.25, 481.25}};
    for (const auto& at : expected) {
        ship.process();
        EXPECT_DOUBLE_EQ(ship.x, at[0]);
        EXPECT_DOUBLE_EQ(ship.y, at[1]);
        EXPECT_DOUBLE_EQ(ship.heading, -PI / 2);
        EXPECT_EQ(frameShown(ship), 0);
        // Pointing up, the flames sit 17 below and 10 to either side.
        EXPECT_DOUBLE_EQ(ship.flames[0].x, ship.x + 10);
        EXPECT_DOUBLE_EQ(ship.flames[0].y, ship.y + 17);
        EXPECT_DOUBLE_EQ(ship.flames[1].x, ship.x - 10);
        EXPECT_DOUBLE_EQ(ship.flames[1].y, ship.y + 17);
    }
    EXPECT_FALSE(ship.bDeletePending) << "drawing the fighter twice a frame must not end it";
}

TEST_F(CutsceneTest, TheFighterFacesItsLastMoveAndItsFlamesFollowTheFrameDrawn) {
    PlayerShipCutscene ship;
    ship.setPosition(100, 100);
    // Down and a little to the right: between two frame directions.
    ship.addMove(115, 400, Navigator::AUTO_HANDLE, Navigator::AUTO_HANDLE, 0, 0, 0);
    ship.addWait(1.0);
    ship.process();
    const double heading = ship.heading;
    EXPECT_NEAR(heading, std::atan2(300.0, 15.0), 0.05);
    const int frame = frameShown(ship);
    EXPECT_EQ(frame, myGlobal()->angleToFrame(heading, 32));
    EXPECT_EQ(frame, 16) << "nearest to straight down";
    // The flames sit behind straight down, the exhaust behind the true heading.
    const double drawn = frame * 2 * PI / 32 - PI / 2;
    EXPECT_NEAR(ship.flames[0].x, ship.exhaust(0, drawn).x, 1e-9);
    EXPECT_NEAR(ship.flames[0].x, ship.x - 10, 1e-9);
    EXPECT_NEAR(ship.flames[1].y, ship.y - 19, 1e-9);
    EXPECT_GT(std::fabs(ship.exhaust(0, heading).x - ship.flames[0].x), 0.1);

    // The move takes about 76 frames; the wait follows. The frame that ends
    // the move must not turn the fighter round.
    for (int i = 0; i < 85; ++i) {
        ship.process();
        ASSERT_NEAR(ship.heading, heading, 0.05) << "frame " << i;
    }
    const double moved = ship.heading;
    ASSERT_LT(ship.waypoints.getCount() + (ship.t < 1.0 ? 1 : 0), 2) << "the move is over";
    for (int i = 0; i < 10; ++i) ship.process();
    EXPECT_FALSE(ship.arrived);
    EXPECT_DOUBLE_EQ(ship.heading, moved) << "a waiting fighter keeps facing the way it came";
    EXPECT_NEAR(moved, heading, 0.05);
    EXPECT_EQ(frameShown(ship), frame);
}

TEST_F(CutsceneTest, APlainSceneNeverEndsByItselfAndFadesWhateverMusicPlaysOnLeaving) {
    for (const bool musicWanted : {true, false}) {
        SCOPED_TRACE(musicWanted);
        audio->playMusic(winMusic());
        app->config.bInGameMusic = musicWanted;
        auto* scene = new Cutscene();
        EXPECT_EQ(audio->pMusic, musicWanted ? sceneMusic() : winMusic());
        EXPECT_TRUE(scene->bCloseOnKey && scene->bCloseOnEscape) << "a player can always skip it";
        // 30 s of its own time, and it still runs.
        EXPECT_EQ(runUntilGone(scene, 750), 750);
        EXPECT_EQ(audio->pMusic, nullptr);
    }
}

TEST_F(CutsceneTest, TheStarFieldIsDrawnUnderTheSceneAndOnlyTheScriptMovesTheFighter) {
    auto* scene = new Cutscene();
    EXPECT_EQ(scene->pPreLayer, &scene->background);
    EXPECT_TRUE(scene->background.bFixed);
    scene->ship.reset(100, 100);
    runUntilGone(scene, 20, [scene] {
        EXPECT_EQ(scene->ship.x, 0.0);
        EXPECT_EQ(scene->ship.y, 0.0);
    });
}

}  // namespace
