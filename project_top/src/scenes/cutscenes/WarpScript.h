#pragma once
// What the warp cutscenes share: the fighter's script and thrust, the
// roadside pictures, the exhaust puffs and smoke, the one-shot sounds, the
// looping sounds they find by name, and the end of a scene once its
// fighter has flown its script.
class Cutscene;
class QroSound;
class Sound;
class Sprite;
class Surface;
class SurfaceChain;

namespace warpscript {

// The navigator's speed and both flames' target length, before the script.
void setThrust(Cutscene& scene, double speed, int flames);
// A straight move from wherever the previous one left off.
void moveTo(Cutscene& scene, double x, double y);
// A picture (or a chain's first frame) shown as a child of the scene.
Sprite* addSprite(Cutscene& scene, double x, double y, Surface* picture);
Sprite* addSprite(Cutscene& scene, double x, double y, SurfaceChain* frames);
// A burst of smoke at (x, y), drifting down, under everything else.
void smokeAt(Cutscene& scene, double x, double y);
// A burst at each exhaust point of the fighter, by its exact heading.
void puff(Cutscene& scene);
// Once, at a random pitch.
void play(QroSound* sound);
// A registered sound; a data set without it ends the program.
Sound* requiredSound(const char* key);
// The scene finishes once its fighter's last waypoint has ended.
void endWhenArrived(Cutscene& scene);

}  // namespace warpscript
