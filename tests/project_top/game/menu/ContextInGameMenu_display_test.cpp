// Pausing a game on the screen stack with scripted keys: the game stands
// still under the pause screen, resumes where it stood, and quitting after
// "Yes" ends it with no score recorded.
#include "ContextInGameMenu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ContextDialog.h"
#include "GameController.h"
#include "GameStackTest.h"
#include "MenuButton.h"
#include "Messenger.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "RadialFader.h"
#include "SpriteFont.h"

namespace {

class PauseMenuDisplay : public GameStackTest {
protected:
    void SetUp() override {
        GameStackTest::SetUp();
        if (HasFatalFailure()) return;
        menu = new Context();
        stack->pushContext(menu);
        playFrame();
    }

    // One whole engine frame through the stack: tick, then draw, where the
    // game objects move.
    void playFrame() {
        jov()->timer.previousFrameStart = jov()->timer.frameStart;
        jov()->timer.frameStart += 0.04;
        stack->tick(0.0, 0.04);
        draw();
        nextFrame();
    }
    void playFrames(int n) {
        for (int i = 0; i < n; ++i) playFrame();
    }
    void pressKey(int code) {
        setKey(code, true);
        playFrame();
        setKey(code, false);
        playFrame();
    }
    // A game on the stack with player 1 joined, as the selection scene leaves it.
    GameController* startGame() {
        auto* game = new GameController();
        game->start();
        // The game opens with the warp map over the selection scene; the
        // test closes both.
        stack->getTop()->bFinished = true;
        static_cast<Context*>(stack->getTop()->prev)->bFinished = true;
        game->bFinished = false;
        game->players[0]->setState(PlayerData::STATE_WAITING, 0.0);
        playFrames(3);
        return game;
    }

    Context* menu = nullptr;
};

TEST_F(PauseMenuDisplay, PauseFreezesTheGameAndEscapeResumesItWhereItStood) {
    GameController* game = startGame();
    ASSERT_EQ(stack->getTop(), game);
    EXPECT_EQ(app->currentGame, game);

    pressKey(GameController::KEY_PAUSE);
    auto* pause = dynamic_cast<ContextInGameMenu*>(stack->getTop());
    ASSERT_NE(pause, nullptr);
    const double frozen = game->time;
    const double stateLeft = game->players[0]->stateLeft;
    playFrames(10);
    EXPECT_EQ(game->time, frozen);
    EXPECT_EQ(game->players[0]->stateLeft, stateLeft) << "the respawn delay waits too";
    EXPECT_EQ(stack->getTop(), pause) << "pause on the pause screen does nothing";

    pressKey(ContextManager::KEY_ESCAPE);
    EXPECT_EQ(stack->getTop(), game);
    EXPECT_GT(stack->pRadialFader->level, 0.9f) << "the game opens from fully closed";
    EXPECT_EQ(stack->pRadialFader->target, 0.0f);
    playFrame();
    EXPECT_NEAR(game->time, frozen + 0.08, 1e-9);

    // Pause and Escape in one frame open one pause screen; the resume button closes it.
    setKey(GameController::KEY_PAUSE, true);
    setKey(ContextManager::KEY_ESCAPE, true);
    playFrame();
    setKey(GameController::KEY_PAUSE, false);
    setKey(ContextManager::KEY_ESCAPE, false);
    playFrame();
    pause = dynamic_cast<ContextInGameMenu*>(stack->getTop());
    ASSERT_NE(pause, nullptr);
    int pauseScreens = 0;
    for (BasicLink* node = stack->head; node != nullptr; node = node->next) {
        pauseScreens += dynamic_cast<ContextInGameMenu*>(node) != nullptr;
    }
    EXPECT_EQ(pauseScreens, 1);
    click(0.0f, 0.0f);
    playFrame();
    EXPECT_EQ(stack->getTop(), game);
}

TEST_F(PauseMenuDisplay, QuitAsksFirstAndYesEndsTheGameWithoutAScore) {
    HighScoreEntry before[Config::HIGH_SCORE_COUNT];
    std::memcpy(before, app->config.highScores, sizeof before);
    GameController* game = startGame();
    game->players[0]->addScore(900000);
    pressKey(GameController::KEY_ESCAPE);
    auto* pause = dynamic_cast<ContextInGameMenu*>(stack->getTop());
    ASSERT_NE(pause, nullptr);

    // The quit button asks; "No" leaves the game as it was.
    click(0.0f, -40.0f);
    playFrame();
    auto* question = dynamic_cast<ContextDialog*>(stack->getTop());
    ASSERT_NE(question, nullptr) << "the click only asks";
    click(question->pButton2->position.x, question->pButton2->position.y);
    playFrames(2);
    EXPECT_EQ(stack->getTop(), pause);
    EXPECT_FALSE(game->bFinished);

    click(0.0f, -40.0f);
    playFrame();
    question = dynamic_cast<ContextDialog*>(stack->getTop());
    ASSERT_NE(question, nullptr);
    click(question->pButton1->position.x, question->pButton1->position.y);  // "Yes"
    playFrames(3);
    EXPECT_EQ(stack->getTop(), menu);
    EXPECT_EQ(app->currentGame, nullptr) << "the game was deleted";
    EXPECT_EQ(std::memcmp(before, app->config.highScores, sizeof before), 0) << "no score recorded";
}

// With the shell's fonts at hand: a message line blinks by the engine's
// frame number, and its time runs while it is hidden.
TEST_F(PauseMenuDisplay, ABlinkingLineShowsAndHidesInStepWithTheFrameNumber) {
    SpriteFont font(root->fontLarge);
    Messenger line(&font, 150);
    line.show(JString("WAVE"), 10.0, 10);
    const auto litNearTheLine = [&] {
        const auto pixels = readBack();
        int lit = 0;
        for (int y = 130; y < 175; ++y) {
            for (int x = 260; x < 380; ++x) lit += pixelAt(pixels, x, y) != 0u;
        }
        return lit;
    };
    struct Case {
        int frame;
        bool shown;
    } cases[] = {{0, true}, {9, true}, {10, false}, {19, false}, {20, true}, {35, false}};
    for (const Case& c : cases) {
        jov()->frameCount = c.frame;
        graphics()->clear(JColor(0, 0, 0, 255));
        line.process();
        EXPECT_EQ(litNearTheLine() > 0, c.shown) << "frame " << c.frame;
    }
    EXPECT_NEAR(line.timeLeft, 10.0 - 6 * jov()->timer.period, 1e-9);
}

}  // namespace
