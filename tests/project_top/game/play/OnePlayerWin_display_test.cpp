// One player from wave 1 through the last wave to the win, in god mode with
// a strong weapon, at a fixed seed.
#include "BotRun.h"

TEST_F(BotRun, OnePlayerWinsTheWholeGame) { expectWin(1, 2026, "one_player_win"); }
