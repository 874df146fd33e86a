#pragma once
// The stunt chicken waves of stages 4 to 6: umbrellas, attack runs,
// falling eggs, zigzag runs, berserk chickens, the crossing flock and the
// scattered drop. The system modulo 5 picks the family, the stage the wave.
class GameController;

namespace waves {

void buildStuntChickenWave(GameController& game);

}  // namespace waves
