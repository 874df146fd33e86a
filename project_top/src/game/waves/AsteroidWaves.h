#pragma once
// The rock waves: the asteroid belt, the meteor showers and the big
// asteroid that bounces and splits.
class GameController;

namespace waves {

// Every wave of the belt system: a field of forty rocks flying in from one
// direction drawn once for the wave.
void buildBelt(GameController& game);
void buildMeteorShower(GameController& game);
void buildBigAsteroid(GameController& game);

}  // namespace waves
