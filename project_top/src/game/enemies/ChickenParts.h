#pragma once
// What the chicken kinds share: their start values, their wing-flap frames,
// the firing roll and the smoke burst of a kill.
class Enemy;
class PingPongCounter;
class Surface;
class SurfaceChain;

namespace chicken {

// Hit points, score from the given base, drop chances and counts for the
// system in play.
void setStartValues(Enemy& enemy, int scoreBase);
// The score base of a chicken of that kind.
int kindScore(int kind);
// A flap counter over kind 0's chain: random start and direction.
void initFlap(PingPongCounter& flap);
// The same over another chain.
void initFlap(PingPongCounter& flap, SurfaceChain* chain);
// The kind's chain frame; kinds past the loaded chains reuse them in turn.
Surface* frameFor(int kind, int flap);
// One draw of the enemy's egg chance; on 0, and only on screen, an egg
// falls straight down and the drop sound plays.
void rollEgg(Enemy& enemy);
// An egg straight down at a speed for the system, with the drop sound.
void layEgg(double x, double y);
// Feathers of smoke where the chicken was.
void smokeBurst(double x, double y);
void smokeBurst(double x, double y, int sparks, double maxSpeed);
// count smoke bursts scattered over a square `range` pixels wide around
// (x, y), each position's x drawn first.
void scatterSmoke(double x, double y, int count, int range, int sparks, double maxSpeed);
// The common chickens' death: a smoke burst and the hit sound.
void dieInSmoke(double x, double y);
// A move to a random point of the rectangle x 40 to 599, y 40 to 279.
void randomTarget(Enemy& enemy, double startHandleX, double startHandleY, double endHandleX, double endHandleY);

}  // namespace chicken
