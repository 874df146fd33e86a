// Joining a new game in the selection scene on the screen stack, with
// scripted keys and clicks through whole engine frames: who joins by what,
// the joined fighter's take-off, the scene's end, and Escape.
#include "CutsceneChoosePlayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Config.h"
#include "Engine.h"
#include "KeyCodes.h"
#include "PlayerShipChoosePlayers.h"
#include "Smoke.h"
#include "StackOnWindow.h"

namespace {

constexpr int FIRE_1 = DIK_SPACE;
constexpr int FIRE_2 = DIK_LSHIFT;
constexpr int MOUSE = -1;

class ChoosePlayers : public StackOnWindow {
protected:
    // A game under a new selection scene, which is the top after `frames`.
    CutsceneChoosePlayers* openScene(int frames = 3) {
        game = gameOnStack();
        scene = new CutsceneChoosePlayers();
        stack->pushContext(scene);
        run(frames);
        return scene;
    }
    PlayerShipChoosePlayers* fighter(int player) const { return childrenOf<PlayerShipChoosePlayers>(scene)[player]; }
    // A press held for two frames, from the next frame on.
    void press(int what) {
        if (what == MOUSE) {
            driver->mouseButtonDown(driver->frame(), 0);
            driver->mouseButtonUp(driver->frame() + 2, 0);
        } else {
            driver->holdKey(driver->frame(), 2, what);
        }
    }
    int playerState(int player) const { return int(game->players[player]->state); }

    GameController* game = nullptr;
    CutsceneChoosePlayers* scene = nullptr;
};

TEST_F(ChoosePlayers, EachPlayerJoinsByTheirOwnFireKeyAndOnlyPlayerOneByTheMouse) {
    struct Case {
        const char* what;
        int press;
        int joins;  // -1: nobody
    };
    const Case cases[] = {
        {"player 1's fire key", FIRE_1, 0}, {"player 2's fire key", FIRE_2, 1}, {"the left mouse button", MOUSE, 0},
        {"another key", DIK_RETURN, -1},    {"the right mouse button", -2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScene();
        if (c.press == -2) {
            driver->mouseButtonDown(driver->frame(), 1);
            driver->mouseButtonUp(driver->frame() + 2, 1);
        } else {
            press(c.press);
        }
        run(3);
        for (int player : {0, 1}) {
            const bool joined = player == c.joins;
            EXPECT_EQ(playerState(player), joined ? int(PlayerData::STATE_WAITING) : int(PlayerData::STATE_NOT_JOINED));
            EXPECT_EQ(fighter(player)->state, unsigned(joined ? PlayerShipChoosePlayers::STATE_JOINED
                                                              : PlayerShipChoosePlayers::STATE_WAITING));
            if (joined) {
                for (const Engine& flame : fighter(player)->flames) {
                    EXPECT_TRUE(flame.bVisible);
                    EXPECT_EQ(flame.targetFrame, 0);
                }
            }
        }
        EXPECT_EQ(game->bFinished, c.joins < 0) << "a game somebody joined stays";
        EXPECT_EQ(stack->getTop(), scene) << "no press closes the scene";
        clearStack();
    }
}

TEST_F(ChoosePlayers, AKeyHeldFromBeforeTheSceneWasOnTopDoesNotJoin) {
    // The key goes down while another screen (the warp map, in a game) covers the scene.
    game = gameOnStack();
    scene = new CutsceneChoosePlayers();
    stack->pushContext(scene);
    auto* cover = new Context();
    cover->bDeleteWhenFinished = true;
    stack->pushContext(cover);
    driver->keyDown(0, FIRE_1);
    run(3);
    cover->bFinished = true;
    run(10);
    ASSERT_EQ(stack->getTop(), scene);
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_NOT_JOINED));
    driver->keyUp(driver->frame(), FIRE_1);
    run(1);
    press(FIRE_1);
    run(2);
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_WAITING));
}

TEST_F(ChoosePlayers, FireKeysBoundOutsideTheNumberingNeverJoinButTheMouseStillDoes) {
    app->config.keyCodes[Config::keyIndex(0, Config::ACTION_FIRE)] = -3;
    app->config.keyCodes[Config::keyIndex(1, Config::ACTION_FIRE)] = 5000;
    openScene();
    press(FIRE_1);
    run(3);
    press(FIRE_2);
    run(3);
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_NOT_JOINED));
    EXPECT_EQ(playerState(1), int(PlayerData::STATE_NOT_JOINED));
    press(MOUSE);
    run(3);
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_WAITING));
}

TEST_F(ChoosePlayers, AFireKeyBoundToAJoystickButtonJoinsWithThatButton) {
    const int button = DIK_JOYBUTTON0 + 3;
    app->config.keyCodes[Config::keyIndex(1, Config::ACTION_FIRE)] = button;
    openScene();
    press(FIRE_2);
    run(3);
    EXPECT_EQ(playerState(1), int(PlayerData::STATE_NOT_JOINED)) << "the keyboard key is no longer player 2's";
    // The device takes joystick buttons from the machine, not from the
    // script: the press goes straight to its pending state.
    driver->device().keysPending[button] = 1;
    run(2);
    driver->device().keysPending[button] = 0;
    EXPECT_EQ(playerState(1), int(PlayerData::STATE_WAITING));
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_NOT_JOINED));
}

TEST_F(ChoosePlayers, TheJoinedFighterWaitsASecondClimbsStraightUpPuffingAndItsArrivalEndsTheScene) {
    openScene();
    press(FIRE_1);
    run(1);
    PlayerShipChoosePlayers* ship = fighter(0);
    ASSERT_EQ(ship->state, unsigned(PlayerShipChoosePlayers::STATE_JOINED));

    // A second with the engines idling, where it stands.
    run(24);
    EXPECT_EQ(ship->state, unsigned(PlayerShipChoosePlayers::STATE_JOINED));
    EXPECT_EQ(ship->y, 300.0);
    run(1);
    ASSERT_EQ(ship->state, unsigned(PlayerShipChoosePlayers::STATE_TAKE_OFF));
    for (const Engine& flame : ship->flames) EXPECT_EQ(flame.targetFrame, Engine::FULL_THRUST);

    // The climb: straight up, two bursts of smoke a frame at the head of the
    // scene while in the first half of its path, none after.
    int climbing = 0;
    double lowestY = 300.0;
    while (onStack(scene) && climbing < 200) {
        const auto before = childrenOf<Smoke>(scene);
        run(1);
        ++climbing;
        if (!onStack(scene)) break;
        EXPECT_NEAR(ship->x, 214.0, 1e-9);
        EXPECT_LE(ship->y, lowestY);
        lowestY = ship->y;
        const auto after = childrenOf<Smoke>(scene);
        const auto added = std::count_if(after.begin(), after.end(), [&](Smoke* burst) {
            return std::find(before.begin(), before.end(), burst) == before.end();
        });
        EXPECT_EQ(added, ship->t < 0.5 ? 2 : 0) << "t " << ship->t;
        if (added > 0) {
            EXPECT_EQ(static_cast<BasicLink*>(after[0]), scene->head) << "smoke is drawn under everything";
        }
        EXPECT_EQ(fighter(1)->state, unsigned(PlayerShipChoosePlayers::STATE_WAITING));
    }
    // 400 pixels of control polygon at 7 a frame, and the frame that pops the scene.
    EXPECT_GE(climbing, 55);
    EXPECT_LE(climbing, 60);
    EXPECT_FALSE(onStack(scene)) << "the arrival finished the scene and the stack deleted it";
    EXPECT_EQ(stack->getTop(), game);
    EXPECT_FALSE(game->bFinished);
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_WAITING));
    EXPECT_EQ(playerState(1), int(PlayerData::STATE_NOT_JOINED));
    run(40);
    EXPECT_TRUE(onStack(game)) << "the game goes on";
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_PLAYING));
}

TEST_F(ChoosePlayers, WithBothJoinedTheSceneEndsWhenTheFirstFighterArrives) {
    openScene();
    press(FIRE_1);
    run(60);
    ASSERT_TRUE(onStack(scene));
    press(FIRE_2);
    const int left = runUntil([&] { return !onStack(scene); }, 100);
    EXPECT_LT(left, 100);
    EXPECT_EQ(playerState(0), int(PlayerData::STATE_WAITING));
    EXPECT_EQ(playerState(1), int(PlayerData::STATE_WAITING)) << "player 2 joined, though not yet off the ground";
    EXPECT_EQ(stack->getTop(), game);
    EXPECT_FALSE(game->bFinished);
}

TEST_F(ChoosePlayers, EscapeClosesTheSceneAtOnceAndDropsTheGameWhenNobodyJoined) {
    for (const bool somebodyJoined : {false, true}) {
        SCOPED_TRACE(somebodyJoined ? "player 1 joined" : "nobody joined");
        openScene();
        if (somebodyJoined) {
            press(FIRE_1);
            run(30);
            ASSERT_EQ(fighter(0)->state, unsigned(PlayerShipChoosePlayers::STATE_TAKE_OFF));
        }
        driver->holdKey(driver->frame(), 2, DIK_ESCAPE);
        run(2);
        EXPECT_FALSE(onStack(scene));
        if (somebodyJoined) {
            EXPECT_EQ(stack->getTop(), game);
            EXPECT_EQ(app->currentGame, game);
            EXPECT_EQ(playerState(0), int(PlayerData::STATE_WAITING));
        } else {
            EXPECT_EQ(stack->getTop(), nullptr) << "the finished game went with the scene";
            EXPECT_EQ(app->currentGame, nullptr);
        }
        clearStack();
    }
}

TEST_F(ChoosePlayers, Picture) {
    openScene();
    // Player 2 joined and takes off; player 1 still waits, naming its key
    // and button. Taken in a frame in which the blinking headline shows.
    press(FIRE_2);
    run(30);
    while ((theJov->frameCount + 1) / 10 % 2 != 0) run(1);
    std::vector<uint32_t> pixels;
    scene->add(new onwindow::Look([&] { pixels = keepPicture("choose-players"); }));
    run(1);
    ASSERT_FALSE(pixels.empty());
    // Light text: the headline and the instruction on the sky above and
    // below the backdrop, the names of the key and the button under player 1.
    const auto light = [&](int x0, int y0, int x1, int y1) { return lightPixels(pixels, x0, y0, x1, y1); };
    EXPECT_GT(light(160, 85, 480, 115), 50) << "the headline";
    EXPECT_GT(light(160, 455, 480, 478), 50) << "the instruction";
    EXPECT_GT(light(164, 340, 264, 375), 30) << "player 1's key and button";
    EXPECT_LT(light(377, 340, 477, 375), light(164, 340, 264, 375) / 4) << "player 2 joined: no names";
}

}  // namespace
