// One player from wave 1 through the last wave to the win, in god mode with
// a strong weapon, at a fixed seed.
#include "BotRun.h"

TEST_F(BotRun, OnePlayerWinsTheWholeGame) {
    gamebot::BotOptions options;
    options.players = 1;
    options.godMode = true;
    options.power = 12;
    const Outcome outcome = playWholeGame(1, options, 2026, "one_player_win", 60000);
    EXPECT_TRUE(outcome.won);
    EXPECT_FALSE(outcome.gameOver);
    EXPECT_EQ(outcome.lastWave, WAVE_COUNT);
}
