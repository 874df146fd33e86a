#pragma once
// What the chicken kinds share: their start values, their wing-flap frames,
// the firing roll and the smoke burst of a kill.
class Enemy;
class PingPongCounter;
class Surface;

namespace chicken {

// Hit points, score from the given base, drop chances and counts for the
// system in play.
void setStartValues(Enemy& enemy, int scoreBase);
// The score base of a chicken of that kind.
int kindScore(int kind);
// A flap counter over kind 0's chain: random start and direction.
void initFlap(PingPongCounter& flap);
// The kind's chain frame; kinds past the loaded chains reuse them in turn.
Surface* frameFor(int kind, int flap);
// One draw of the enemy's egg chance; on 0, and only on screen, an egg
// falls straight down and the drop sound plays.
void rollEgg(Enemy& enemy);
// Feathers of smoke where the chicken was.
void smokeBurst(double x, double y);

}  // namespace chicken
