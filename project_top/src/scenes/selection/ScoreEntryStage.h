#pragma once
// The stage of the score entry at the end of a game: a plain cutscene (a
// fire key, a mouse button or Escape closes it) with the backdrop and one
// score-entry fighter for each player who joined the game, player 1 first.
// Building it enters the scores into the table, writes the table to its
// file and sets the highlighted row, so the caller clears the highlight
// before and pushes the stage after.
class Cutscene;
class GameController;

// The caller owns it (the screen stack, once pushed).
Cutscene* makeScoreEntryStage(const GameController& game);
