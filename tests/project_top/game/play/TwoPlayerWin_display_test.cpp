// Two players from wave 1 through the last wave to the win, in god mode
// with a strong weapon, at a fixed seed.
#include "BotRun.h"

TEST_F(BotRun, TwoPlayersWinTheWholeGame) { expectWin(2, 1103, "two_player_win"); }
