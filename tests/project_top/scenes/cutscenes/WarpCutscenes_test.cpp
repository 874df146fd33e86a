// The ten warp cutscenes: each flies its script to the end by itself and
// leaves no looping sound behind; the timed events that shape the scenes,
// the police car's climb and flames among them; the shared traffic-light
// frames keep the scene's timing; and the scenes' music and looping sounds
// are required resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContextFinalScreen.h"
#include "CutsceneAccident.h"
#include "CutsceneBelt.h"
#include "CutsceneCop1.h"
#include "CutsceneCop2.h"
#include "CutsceneCop3.h"
#include "CutsceneGas.h"
#include "CutscenePig.h"
#include "CutscenePolice.h"
#include "CutsceneSpeedLimit.h"
#include "CutsceneTrafficLight.h"
#include "CutsceneWrongWay.h"
#include "Engine.h"
#include "ExpectFatal.h"
#include "SceneStackTest.h"
#include "Smoke.h"
#include "Sprite.h"
#include "Surface.h"

namespace {

using WarpCutsceneTest = SceneStackTest;

int smokes(const Cutscene* scene) {
    int n = 0;
    for (BasicLink* node = scene->head; node != nullptr; node = node->next) {
        n += dynamic_cast<Smoke*>(static_cast<JovBase*>(node)) != nullptr && node->isLive();
    }
    return n;
}

TEST_F(WarpCutsceneTest, EachSceneFliesItsScriptToTheEndAndLeavesNoLoopingSoundBehind) {
    struct Case {
        const char* name;
        std::function<Cutscene*()> make;
        // Frames from the script: waits at 25 a second, moves at the
        // navigator's speed.
        int frames;
        bool loops;
    };
    const Case cases[] = {
        {"traffic light", [] { return new CutsceneTrafficLight(); }, 426, true},
        // Swerving at 6.0 s from about y 111: a move of 231 pixels, a 4 s wait.
        {"pig", [] { return new CutscenePig(); }, 308, false},
        {"gas", [] { return new CutsceneGas(); }, 426, false},
        {"wrong way", [] { return new CutsceneWrongWay(); }, 348, false},
        {"belt", [] { return new CutsceneBelt(); }, 351, false},
        {"speed limit", [] { return new CutsceneSpeedLimit(); }, 225, false},
        {"accident", [] { return new CutsceneAccident(); }, 288, true},
        {"cop 1", [] { return new CutsceneCop1(); }, 300, true},
        {"cop 2", [] { return new CutsceneCop2(); }, 250, true},
        {"cop 3", [] { return new CutsceneCop3(); }, 225, false},
    };
    for (const bool musicWanted : {true, false}) {
        app->config.bInGameMusic = musicWanted;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Cutscene* scene = c.make();
            EXPECT_EQ(audio->pMusic, musicWanted ? sceneMusic() : nullptr);
            int mostVoices = 0;
            const int frames = runUntilGone(scene, 1000, [&] { mostVoices = std::max(mostVoices, loopingVoices()); });
            EXPECT_NEAR(frames, c.frames, 3);
            EXPECT_EQ(mostVoices, c.loops ? 1 : 0);
            EXPECT_EQ(loopingVoices(), 0);
            EXPECT_EQ(audio->pMusic, nullptr);
        }
    }
}

TEST_F(WarpCutsceneTest, ScenesSkippedWhileTheirLoopSoundsFallSilentAtOnce) {
    struct Case {
        const char* name;
        std::function<Cutscene*()> make;
        double skipAt;
    };
    const Case cases[] = {
        {"traffic light, the saucer crossing", [] { return new CutsceneTrafficLight(); }, 8.0},
        {"accident, the saucer standing", [] { return new CutsceneAccident(); }, 6.0},
        {"cop 1, the chase", [] { return new CutsceneCop1(); }, 8.0},
        {"cop 2, the chase", [] { return new CutsceneCop2(); }, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cutscene* scene = c.make();
        runUntilGone(scene, 1000, [&] {
            if (scene->time >= c.skipAt && !scene->bFinished) {
                EXPECT_EQ(loopingVoices(), 1);
                scene->bFinished = true;
            }
        });
        EXPECT_EQ(loopingVoices(), 0);
    }
}

TEST_F(WarpCutsceneTest, TheTrafficLightHoldsRedThenAmberAndKeepsThatTimingAfterTheScene) {
    SurfaceChain* light = app->bmp_cutscene_trafficlight;
    // Another timing before the first visit: the scene writes its own.
    light->linkFrames(SurfaceChain::LINK_END, 0, -1);
    light->getSurf(0)->duration = 3;
    light->getSurf(2)->duration = 7;

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto* scene = new CutsceneTrafficLight();
        auto* lamp = static_cast<Sprite*>(static_cast<JovBase*>(scene->head));
        ASSERT_EQ(lamp->pSurface, light->getSurf(0));
        std::vector<int> shown;
        bool humStopped = false;
        runUntilGone(scene, 1000, [&] {
            for (int i = 0; i < light->frameCount; ++i) {
                if (lamp->pSurface == light->getSurf(i)) shown.push_back(i);
            }
            if (scene->saucer->x >= 670) humStopped = !scene->humChannel.isPlaying();
        });
        // Red 100 frames, amber 187, then the last frame held to the end;
        // an end link would have ended the lamp. (shown[i] is the frame due
        // after frame i + 1 was drawn.)
        ASSERT_GT(shown.size(), 300u);
        EXPECT_EQ(shown[98], 0);
        EXPECT_EQ(shown[99], 1);
        EXPECT_EQ(shown[285], 1);
        EXPECT_EQ(shown[286], 2);
        EXPECT_EQ(shown.back(), 2);
        EXPECT_TRUE(humStopped) << "the hum ends once the saucer has crossed";
        // The shared chain keeps the scene's timing once the scene is gone.
        EXPECT_EQ(light->getSurf(0)->duration, 100);
        EXPECT_EQ(light->getSurf(1)->duration, 187);
        EXPECT_EQ(light->getSurf(2)->duration, 7);
        EXPECT_EQ(light->getSurf(0)->pNextFrame, light->getSurf(1));
        EXPECT_EQ(light->getSurf(1)->pNextFrame, light->getSurf(2));
        EXPECT_EQ(light->getSurf(2)->pNextFrame, light->getSurf(2));
    }
}

TEST_F(WarpCutsceneTest, ThePigMakesTheFighterSwerveFromWhereverItIs) {
    auto* scene = new CutscenePig();
    double swerveX = 0.0;
    double swerveY = 0.0;
    int arrivedAt = -1;
    int frame = 0;
    int puffFrames = 0;
    const double pigStartX = scene->pig->x;
    runUntilGone(scene, 1000, [&] {
        ++frame;
        if (scene->isAtTime(6.0)) {
            swerveX = scene->ship.position.x;
            swerveY = scene->ship.position.y;
        }
        if (scene->time > 6.0 && scene->time < 6.25) puffFrames += smokes(scene) > 0;
        // The swerve ends 100 to the left of where it began, above the view.
        if (arrivedAt < 0 && scene->time > 6.0 && scene->ship.position.y == -50) {
            arrivedAt = frame;
            EXPECT_NEAR(scene->ship.position.x, swerveX - 100, 1e-9);
        }
        if (frame == 200) {
            // Drifting down and to the right since 5.5 s.
            EXPECT_NEAR(scene->pig->x - pigStartX, 4.0 * (200 - 138), 8.0);
        }
    });
    EXPECT_NEAR(swerveX, 270.0, 1.0);
    EXPECT_GT(swerveY, 0.0) << "during the climb";
    EXPECT_LT(swerveY, 300.0) << "during the climb";
    EXPECT_GE(puffFrames, 5);
    ASSERT_GT(arrivedAt, 0);
    EXPECT_EQ(frame - arrivedAt, 100) << "the scene ends 4.0 s after the swerve";
}

TEST_F(WarpCutsceneTest, TheAccidentSaucerCrossesStandsAndAcceleratesAway) {
    auto* scene = new CutsceneAccident();
    std::vector<double> xs;
    std::vector<double> times;
    runUntilGone(scene, 1000, [&] {
        xs.push_back(scene->saucer->x);
        times.push_back(scene->time);
    });
    for (size_t i = 1; i < xs.size(); ++i) {
        const double step = xs[i] - xs[i - 1];
        const double t = times[i];
        SCOPED_TRACE(t);
        if (t < 2.99) {
            EXPECT_EQ(step, 0.0);
        } else if (t < 4.99) {
            EXPECT_EQ(step, 5.0);
        } else if (t > 5.01 && t < 7.49) {
            EXPECT_EQ(step, 0.0) << "it stands";
        } else if (t > 7.55) {
            EXPECT_NEAR(step - (xs[i - 1] - xs[i - 2]), 0.2, 1e-9) << "it speeds up every frame";
        }
    }
}

TEST_F(WarpCutsceneTest, ThePoliceCarClimbsAfterItsSirenOnFlamesThatFollowIt) {
    struct Case {
        const char* name;
        std::function<CutscenePolice*()> make;
        double carX, carY, sirenAt, climb;
    };
    const Case cases[] = {
        {"cop 1", [] { return new CutsceneCop1(); }, 320, 240, 7.0, 5.0},
        {"cop 2", [] { return new CutsceneCop2(); }, 320, 520, 5.0, 10.0},
    };
    struct Point {
        double x, y;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutscenePolice* scene = c.make();
        const Sprite* car = scene->policeCar;
        double lastY = c.carY;
        BasicLink* lastHead = scene->head;
        Point lastFlames[2] = {};
        int climbing = 0;
        runUntilGone(scene, 1000, [&] {
            SCOPED_TRACE(scene->time);
            // The siren's own frame starts the siren only; the climb begins
            // in the frame after it.
            const bool sirenFrame = scene->isAtTime(c.sirenAt);
            const bool climbs = scene->time > c.sirenAt && !sirenFrame;
            if (sirenFrame || scene->time < c.sirenAt) {
                EXPECT_EQ(scene->siren.isPlaying(), sirenFrame);
            }
            EXPECT_EQ(car->x, c.carX);
            EXPECT_DOUBLE_EQ(lastY - car->y, climbs ? c.climb : 0.0);
            // The flames hang 15 below the car, 5 to either side.
            EXPECT_DOUBLE_EQ(scene->policeFlames[0]->x, car->x - 5);
            EXPECT_DOUBLE_EQ(scene->policeFlames[1]->x, car->x + 5);
            for (const Engine* flame : scene->policeFlames) EXPECT_DOUBLE_EQ(flame->y, car->y + 15);

            // The smoke added this frame, ahead of last frame's head: the
            // fighter's two puffs, and while climbing one burst at each
            // flame where it stood before it followed the car.
            std::vector<Point> fresh;
            for (BasicLink* node = scene->head; node != nullptr && node != lastHead; node = node->next) {
                if (auto* smoke = dynamic_cast<Smoke*>(static_cast<JovBase*>(node))) {
                    fresh.push_back({smoke->sparcs[0].x, smoke->sparcs[0].y});
                }
            }
            ASSERT_EQ(fresh.size(), climbs ? 4u : 2u);
            if (climbs) {
                for (const Point& flame : lastFlames) {
                    EXPECT_TRUE(std::any_of(fresh.begin(), fresh.end(),
                                            [&](const Point& p) { return p.x == flame.x && p.y == flame.y; }))
                        << "no smoke at " << flame.x << ", " << flame.y;
                }
            }
            climbing += climbs;
            lastY = car->y;
            lastHead = scene->head;
            for (int i = 0; i < 2; ++i) lastFlames[i] = {scene->policeFlames[i]->x, scene->policeFlames[i]->y};
        });
        EXPECT_GT(climbing, 50);
    }
}

TEST_F(WarpCutsceneTest, AMissingMusicOrLoopSoundEndsTheProgramWithItsName) {
    // The mixer's thread is running: the child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* key;
        bool musicWanted;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"musicCutscene", true, [] { delete new Cutscene(); }},
        {"musicWin", true, [] { delete new ContextFinalScreen(); }},
        {"wav_jetsonsEngine", false, [] { delete new CutsceneTrafficLight(); }},
        {"wav_jetsonsEngine", false, [] { delete new CutsceneAccident(); }},
        {"wav_policeSiren", false, [] { delete new CutsceneCop1(); }},
        {"wav_policeSiren", false, [] { delete new CutsceneCop2(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_JOV_FATAL_TEXT(
            {
                app->config.bInGameMusic = c.musicWanted;
                jov()->resourceManager = new ResourceManager();
                c.build();
            },
            std::string("Could not find resource '") + c.key + "'.");
    }
}

}  // namespace
