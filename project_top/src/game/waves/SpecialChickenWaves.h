#pragma once
// The special chicken waves of stages 4 to 6: umbrellas, attack runs,
// falling eggs, zigzag runs, berserk chickens, the crossing flock and the
// scattered drop. The system modulo 5 picks the family, the stage the wave.
class GameController;

namespace waves {

void buildSpecialChickenWave(GameController& game);

}  // namespace waves
