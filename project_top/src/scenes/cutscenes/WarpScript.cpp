/*
 * Gives the cutscenes helpers that fill the fighter's script and add pictures during construction,
 * and others that make smoke, play sounds and test for the end in each frame. They work on the
 * scene passed in or on the global resources and keep no state of their own.
 */
#include "WarpScript.h"

#include "Cutscene.h"
#include "Jov.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "ResourceManager.h"
#include "Smoke.h"
#include "Sound.h"
#include "Sprite.h"
#include "SurfaceChain.h"

namespace warpscript {

namespace {

constexpr int SMOKE_SPARKS = 5;
constexpr double SMOKE_SPEED = 3.0;

}  // namespace

void setThrust(Cutscene& scene, double speed, int flames) {
    scene.ship.speed = speed;
    for (Engine& flame : scene.ship.flames) flame.targetFrame = flames;
}

void moveTo(Cutscene& scene, double x, double y) {
    scene.ship.addMove(x, y, Navigator::AUTO_HANDLE, Navigator::AUTO_HANDLE, 0, 0, 0);
}

Sprite* addSprite(Cutscene& scene, double x, double y, Surface* picture) {
    auto* sprite = new Sprite(x, y, picture);
    scene.add(sprite);
    return sprite;
}

Sprite* addSprite(Cutscene& scene, double x, double y, SurfaceChain* frames) {
    return addSprite(scene, x, y, frames->getSurf(0));
}

void smokeAt(Cutscene& scene, double x, double y) {
    scene.addHead(new Smoke(x, y, SMOKE_SPARKS, SMOKE_SPEED, PI / 2, PI, myGlobal()->bmp_smoke));
}

void puff(Cutscene& scene) {
    const PlayerShipCutscene& ship = scene.ship;
    for (int side = 0; side < 2; ++side) {
        // The flames follow the picture shown, one of 32 steps of 11.25 degrees, so a puff can sit
        // slightly off its flame.
        const PlayerShipCutscene::Point at = ship.exhaust(side, ship.heading);
        smokeAt(scene, at.x, at.y);
    }
}

void play(QroSound* sound) { sound->playRandomPitch(); }

Sound* requiredSound(const char* key) { return static_cast<Sound*>(theJov->resourceManager->find(key, true)); }

void endWhenArrived(Cutscene& scene) {
    // Sets the flag but does not clear it, so a scene finished for another reason stays finished.
    if (scene.ship.arrived) scene.bFinished = true;
}

}  // namespace warpscript
