// One player without god mode, who does not dodge, until the game is over.
#include "BotRun.h"

TEST_F(BotRun, OnePlayerPlaysFairUntilGameOver) {
    gamebot::BotOptions options;
    options.players = 1;
    options.dodge = false;
    const Outcome outcome = playWholeGame(1, options, 77, "game_over", 30000);
    EXPECT_TRUE(outcome.gameOver);
    EXPECT_FALSE(outcome.won);
    EXPECT_LT(outcome.lastWave, WAVE_COUNT);
    const std::vector<std::string> closing{"score entry", "high-score table"};
    EXPECT_EQ(outcome.closingScreens, closing);
}
