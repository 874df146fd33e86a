#pragma once
// The last two stages of a system: the bonus saucer and the boss.
class GameController;

namespace waves {

// The flying saucer, or, after a missile in this system, no enemy and one
// of three consolation lines.
void buildBonusStage(GameController& game);
// The mother-hen ship in systems 3, 6 and 10, sergeants in the other even
// systems, boss chickens in the other odd ones.
void buildBossStage(GameController& game);

}  // namespace waves
