#pragma once
// Where the players' fighters stand side by side in the players' scenes:
// a third of the way across for player 1, two thirds for player 2.
inline double playerColumnX(int player) { return 214.0 + 213.0 * player; }
