// Two players from wave 1 through the last wave to the win, in god mode
// with a strong weapon, at a fixed seed.
#include "BotRun.h"

TEST_F(BotRun, TwoPlayersWinTheWholeGame) {
    gamebot::BotOptions options;
    options.players = 2;
    options.godMode = true;
    options.power = 12;
    const Outcome outcome = playWholeGame(2, options, 1103, "two_player_win", 60000);
    EXPECT_TRUE(outcome.won);
    EXPECT_FALSE(outcome.gameOver);
    EXPECT_EQ(outcome.lastWave, WAVE_COUNT);
}
