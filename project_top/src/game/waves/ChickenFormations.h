#pragma once
// The plain chicken formations: the opening line and the block of forty.
class GameController;

namespace waves {

// The chicken kinds in use in a system.
int chickenKinds(int system);
// One free-form chicken per system number plus one, evenly spread, dropping
// in from above.
void buildChickenLine(GameController& game);
// Five rows of eight formation chickens; the system picks how they enter.
// No random value is drawn.
void buildChickenBlock(GameController& game);

}  // namespace waves
