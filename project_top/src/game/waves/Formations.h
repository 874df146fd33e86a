#pragma once
// The enemies of a wave: what flies in when a wave begins depends only on
// the game's system and stage.
class GameController;

// Appends the wave's enemies for game.system and game.stage to game.enemies
// in creation order. A bonus stage after a missile spawns nothing and shows
// its consolation line instead.
void buildFormation(GameController& game);
