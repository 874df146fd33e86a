// The score-entry stage at the end of a game, over the high-score table on
// the screen stack, through whole engine frames: the fighters' flights in
// turn, their smoke and texts, and closing the stage.
#include "PlayerShipHighScoreEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Config.h"
#include "ContextHighScores.h"
#include "Cutscene.h"
#include "Engine.h"
#include "KeyCodes.h"
#include "ScoreEntryStage.h"
#include "Smoke.h"
#include "StackOnWindow.h"

namespace {

class ScoreEntryStage : public StackOnWindow {
protected:
    void SetUp() override {
        StackOnWindow::SetUp();
        if (HasFatalFailure()) return;
        app->profiles.add(JString("Ada"));
    }
    // The game's end: the table screen, no row highlighted, then the stage
    // pushed over the table.
    void endGame(int score1, int score2) {
        game = gameOnStack();
        const int scores[] = {score1, score2};
        for (int p : {0, 1}) {
            if (scores[p] < 0) continue;
            game->players[p]->setState(PlayerData::STATE_WAITING, 0.0);
            game->players[p]->score = scores[p];
        }
        table = new ContextHighScores();
        stack->pushContext(table);
        app->profiles.highlightPlace = -1;
        stage = makeScoreEntryStage(*game);
        stack->pushContext(stage);
    }
    std::vector<PlayerShipHighScoreEntry*> fighters() const { return childrenOf<PlayerShipHighScoreEntry>(stage); }

    GameController* game = nullptr;
    ContextHighScores* table = nullptr;
    Cutscene* stage = nullptr;
};

TEST_F(ScoreEntryStage, TheFightersClimbInTurnPuffOnArrivalShowTheirTextsASecondLaterAndWaitForAKey) {
    endGame(250000, 90000);
    const auto both = fighters();
    ASSERT_EQ(both.size(), 2u);
    int arrived[2] = {-1, -1};
    int showing[2] = {-1, -1};
    run(300, [&](int frame) {
        for (int p : {0, 1}) {
            PlayerShipHighScoreEntry& fighter = *both[size_t(p)];
            if (arrived[p] < 0 && fighter.arrived) {
                arrived[p] = frame;
                EXPECT_EQ(fighter.position.x, 214.0 + 213.0 * p);
                EXPECT_EQ(fighter.position.y, 240.0);
                for (const Engine& flame : fighter.flames) EXPECT_EQ(flame.targetFrame, 0);
                // Two bursts of 50 at the head of the stage, under everything.
                const auto smoke = childrenOf<Smoke>(stage);
                ASSERT_GE(smoke.size(), 2u);
                EXPECT_EQ(static_cast<BasicLink*>(smoke[0]), stage->head);
                EXPECT_EQ(smoke[0]->numSparcs, 50);
                EXPECT_EQ(smoke[1]->numSparcs, 50);
            }
            if (showing[p] < 0 && fighter.state == unsigned(PlayerShipHighScoreEntry::STATE_SHOWING))
                showing[p] = frame;
        }
    });
    // A wait of 1.0 s (player 2: 3.5 s), then about 78 frames of climbing;
    // the texts 1.0 s after the arrival.
    EXPECT_NEAR(arrived[0], 25 + 78, 3);
    EXPECT_NEAR(arrived[1], 88 + 78, 3);
    EXPECT_NEAR(showing[0] - arrived[0], 25, 1);
    EXPECT_NEAR(showing[1] - arrived[1], 25, 1);
    EXPECT_EQ(stack->getTop(), stage) << "the stage never ends by itself";

    driver->holdKey(driver->frame(), 2, DIK_SPACE);
    run(2);
    EXPECT_FALSE(onStack(stage));
    EXPECT_EQ(stack->getTop(), table);
    EXPECT_EQ(app->profiles.highlightPlace, 0);
}

TEST_F(ScoreEntryStage, ClosingTheStageInItsFirstFrameKeepsTheScoresAndTheHighlight) {
    struct Case {
        const char* what;
        int key;  // -1: the left mouse button
    };
    const Case cases[] = {
        {"player 1's fire", DIK_SPACE}, {"player 2's fire", DIK_LSHIFT}, {"a click", -1}, {"Escape", DIK_ESCAPE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int first = driver->frame();
        endGame(-1, 200000 + first);
        ASSERT_EQ(fighters().size(), 1u) << "no fighter for a player who never joined";
        EXPECT_EQ(fighters()[0]->player, 1);
        if (c.key < 0) {
            driver->mouseButtonDown(first, 0);
            driver->mouseButtonUp(first + 2, 0);
        } else {
            driver->holdKey(first, 2, c.key);
        }
        run(2);
        EXPECT_FALSE(onStack(stage));
        EXPECT_EQ(stack->getTop(), table);
        EXPECT_EQ(app->profiles.highlightPlace, 0);
        EXPECT_EQ(app->config.highScores[0].score, 200000 + first);
        EXPECT_STREQ(app->config.highScores[0].playerName, "Ada-2");
        clearStack();
    }
}

// Player 2's score enters after player 1's: at or above player 1's row it
// moves that row down, or out of the table from the last row, and player 1's
// fighter tells the row its score holds once both have entered.
TEST_F(ScoreEntryStage, EachFighterShowsTheRowItsScoreHoldsOnceBothHaveEntered) {
    struct Case {
        const char* what;
        int score1, score2;
        int row1, row2;  // the rows the scores hold afterwards
    };
    // In the default table of 100,000 down to 10,000.
    const Case cases[] = {
        {"player 2 above player 1", 84000, 105850, 3, 0},
        {"player 2 onto player 1's row", 55000, 56000, 6, 5},
        {"player 1 pushed out from the last row", 10500, 11000, -1, 9},
        {"player 2 below player 1", 84000, 55000, 2, 6},
        {"equal scores: the later entry below", 70000, 70000, 4, 5},
        {"player 1 below the table", 5000, 50000, -1, 6},
    };
    const auto rowOf = [&](const char* name, int score) {
        for (int row = 0; row < Config::HIGH_SCORE_COUNT; ++row) {
            const HighScoreEntry& entry = app->config.highScores[row];
            if (entry.score == score && std::string(entry.playerName) == name) return row;
        }
        return -1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->config.resetHighScores();
        endGame(c.score1, c.score2);
        const auto both = fighters();
        ASSERT_EQ(both.size(), 2u);
        const int held[] = {rowOf("Ada", c.score1), rowOf("Ada-2", c.score2)};
        EXPECT_EQ(held[0], c.row1);
        EXPECT_EQ(held[1], c.row2);
        EXPECT_EQ(both[0]->place, held[0]) << "player 1";
        EXPECT_EQ(both[1]->place, held[1]) << "player 2";
        const int better = held[0] < 0 || held[1] < 0 ? std::max(held[0], held[1]) : std::min(held[0], held[1]);
        EXPECT_EQ(app->profiles.highlightPlace, better);
        clearStack();
    }
}

// The scores reach the settings file as the stage is built, not only at
// shutdown: a program that ends from outside right after keeps them.
TEST_F(ScoreEntryStage, BuildingItWritesTheScoresToTheSettingsFile) {
    endGame(250000, 90000);
    const Config onDisk;
    for (int place : {0, 1}) {
        EXPECT_STREQ(onDisk.highScores[place].playerName, app->config.highScores[place].playerName) << place;
        EXPECT_EQ(onDisk.highScores[place].score, app->config.highScores[place].score) << place;
    }
    EXPECT_STREQ(onDisk.highScores[0].playerName, "Ada");
    EXPECT_EQ(onDisk.highScores[0].score, 250000);
}

TEST_F(ScoreEntryStage, Picture) {
    // Player 1 at the top of the table, player 2 below it.
    endGame(1234567, 5);
    int frames = 0;
    while (fighters()[1]->state != unsigned(PlayerShipHighScoreEntry::STATE_SHOWING) && frames < 400) {
        run(1);
        ++frames;
    }
    run(5);
    std::vector<uint32_t> pixels;
    stage->add(new onwindow::Look([&] { pixels = keepPicture("score-entry"); }));
    run(1);
    ASSERT_FALSE(pixels.empty());
    const auto light = [&](int x0, int y0, int x1, int y1) { return lightPixels(pixels, x0, y0, x1, y1); };
    EXPECT_GT(light(60, 85, 260, 120), 50) << "player 1's place";
    EXPECT_LE(light(380, 85, 580, 120), light(60, 85, 260, 120) / 10) << "player 2 placed nowhere";
}

}  // namespace
