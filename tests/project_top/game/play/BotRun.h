#pragma once
// A whole game played by the bot from the start through the screen stack
// until the stack is empty again: the warp maps, every wave, the end of the
// game and the high-score table, each closed by the bot's fire as a player
// would close it. The invariants are checked after every frame, the wave
// summary is compared with the golden file of the run, and the live objects
// must be back where they were before the game was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ContextEnding.h"
#include "ContextFinalScreen.h"
#include "ContextHighScores.h"
#include "Cutscene.h"
#include "GameBot.h"
#include "GameBotInvariants.h"
#include "GameBotSummary.h"
#include "GameBotWorld.h"

// Over GameBotWorld: nothing at set-up; play() runs a whole game through the stack.
class BotRun : public GameBotWorld {
protected:
    struct Outcome {
        bool won = false;
        bool gameOver = false;
        std::int32_t lastWave = 0;
        int frames = 0;
        // The frame the game ended on (its last state).
        int endFrame = 0;
        // Who joined and their scores at the end, and whether they played
        // with cheats.
        bool joined[2] = {};
        std::int32_t scores[2] = {};
        bool cheats = false;
        // The screens the players met on top after the game's end, in order.
        std::vector<std::string> closingScreens;
    };

    // What a screen on top after the game's end is to a player.
    static const char* closingScreen(Context* top) {
        if (dynamic_cast<ContextEnding*>(top) != nullptr) return "ending text";
        if (dynamic_cast<ContextFinalScreen*>(top) != nullptr) return "final picture";
        if (dynamic_cast<Cutscene*>(top) != nullptr) return "score entry";
        if (dynamic_cast<ContextHighScores*>(top) != nullptr) return "high-score table";
        return "other";
    }

    // Plays one game at the seed; golden names the summary file under
    // tests/project_top/game/play/golden/.
    // GAME_BOT_SEED=n plays at that seed instead and prints the summary in
    // place of comparing it.
    Outcome playWholeGame(int players, const gamebot::BotOptions& options, unsigned seed, const char* golden,
                          int frameLimit) {
        const char* chosen = std::getenv("GAME_BOT_SEED");
        if (chosen != nullptr && *chosen != '\0') seed = unsigned(std::strtoul(chosen, nullptr, 10));
        drive(seed);
        gamebot::GameBot bot(*driver, options);
        const int before = liveObjects();
        // The players join in the selection scene by their fire keys.
        (new GameController())->start();

        gamebot::GameInvariants checks;
        gamebot::WaveSummary summary;
        Outcome outcome;
        while (stack()->getTop() != nullptr && outcome.frames < frameLimit) {
            bot.act();
            frame([&](int n) {
                GameController* current = GameController::current();
                checks.afterFrame(n, current);
                summary.afterFrame(current);
                if (current == nullptr) return;
                outcome.lastWave = current->wave;
                if (current->state == GameController::STATE_GAME_OVER) outcome.gameOver = true;
                if (current->state == GameController::STATE_GAME_END && outcome.endFrame == 0) {
                    outcome.won = current->bWon;
                    outcome.endFrame = n;
                    for (int p = 0; p < 2; ++p) {
                        outcome.joined[p] = current->players[p]->hasJoined();
                        outcome.scores[p] = current->players[p]->score;
                    }
                    outcome.cheats = current->players[0]->bCheatsAllowed != 0;
                }
            });
            ++outcome.frames;
            Context* top = stack()->getTop();
            if (outcome.endFrame > 0 && top != nullptr &&
                (outcome.closingScreens.empty() || outcome.closingScreens.back() != closingScreen(top))) {
                outcome.closingScreens.push_back(closingScreen(top));
            }
        }
        summary.finish();
        std::printf("%s: game ended at frame %d, stack empty at %d, last wave %d, %s\n", golden, outcome.endFrame,
                    outcome.frames, outcome.lastWave,
                    outcome.won        ? "won"
                    : outcome.gameOver ? "game over"
                                       : "unfinished");
        EXPECT_EQ(stack()->getTop(), nullptr) << "the game did not end within " << frameLimit << " frames";
        EXPECT_EQ(GameController::current(), nullptr);
        EXPECT_EQ(checks.reports(), 0);
        EXPECT_EQ(liveObjects(), before) << "objects outlived the game";
        for (int p = 0; p < 2; ++p) EXPECT_EQ(outcome.joined[p], p < players) << "player " << p + 1 << " joined";
        expectScoresEntered(outcome);
        if (chosen != nullptr && *chosen != '\0') {
            for (const std::string& line : summary.summary()) std::printf("%s\n", line.c_str());
        } else {
            summary.expectGolden(std::string(JOV_SOURCE_DIR) + "/tests/project_top/game/play/golden/" + golden +
                                 ".txt");
        }
        return outcome;
    }

    // The whole game won in god mode with a strong weapon.
    void expectWin(int players, unsigned seed, const char* golden) {
        gamebot::BotOptions options;
        options.players = players;
        options.godMode = true;
        options.power = 12;
        const Outcome outcome = playWholeGame(players, options, seed, golden, 60000);
        EXPECT_TRUE(outcome.won);
        EXPECT_FALSE(outcome.gameOver);
        EXPECT_EQ(outcome.lastWave, WAVE_COUNT);
        const std::vector<std::string> closing{"ending text", "final picture", "score entry", "high-score table"};
        EXPECT_EQ(outcome.closingScreens, closing);
    }

    // Each joined player's score is in the table once, sealed unless the
    // game was played with cheats, and the highlighted row is player 1's
    // place or player 2's better one.
    void expectScoresEntered(const Outcome& outcome) const {
        const Config& config = app->config;
        int best = -1;
        for (int p = 0; p < 2; ++p) {
            if (!outcome.joined[p]) continue;
            int place = -1;
            for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) {
                if (config.highScores[i].score == outcome.scores[p] && place < 0) place = i;
            }
            ASSERT_GE(place, 0) << "player " << p + 1 << "'s score " << outcome.scores[p] << " is not in the table";
            const std::uint8_t* digest = config.highScores[place].digest.bytes;
            const bool unsealed = digest[0] == 1 && std::all_of(digest + 1, digest + 16, [](int b) { return b == 0; });
            EXPECT_EQ(unsealed, outcome.cheats) << "player " << p + 1 << "'s entry";
            if (best < 0 || place < best) best = place;
        }
        EXPECT_EQ(app->profiles.highlightPlace, best);
    }
};
