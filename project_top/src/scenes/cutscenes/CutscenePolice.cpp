/*
 * Queues the fighter's climb and, on the scene clock, plays the engine start, then the siren, then
 * raises the car with smoke behind it. The two flames are placed from the car each frame. A
 * subclass may append to the script in its constructor, and the scene ends when the whole script
 * has been flown.
 */
#include "CutscenePolice.h"

#include "Engine.h"
#include "MyGlobal.h"
#include "Sprite.h"
#include "WarpScript.h"

namespace {

constexpr int POLICE_FLAMES = 3;
constexpr double ENGINE_START_AT = 2.0;
constexpr double FLAME_ASIDE = 5.0;
constexpr double FLAME_BELOW = 15.0;

}  // namespace

CutscenePolice::CutscenePolice(double x, double carX, double carY, double sirenTime, double climbStep)
    : policeCar(nullptr),
      policeFlames{},
      siren(warpscript::requiredSound("wav_policeSiren")),
      sirenAt(sirenTime),
      climb(climbStep) {
    using namespace warpscript;
    setThrust(*this, 8.0, 5);
    ship.reset(x, 550);
    ship.addWait(3.0);
    moveTo(*this, x, -50);
    // Added before the car, so that the car is drawn over its flames.
    for (Engine*& flame : policeFlames) {
        flame = new Engine(myGlobal()->bmp_engine);
        flame->targetFrame = POLICE_FLAMES;
        add(flame);
    }
    policeCar = addSprite(*this, carX, carY, myGlobal()->copFrames);
}

CutscenePolice::~CutscenePolice() = default;

void CutscenePolice::process() {
    using namespace warpscript;
    ship.process();
    puff(*this);
    if (isAtTime(ENGINE_START_AT)) {
        play(myGlobal()->wav_engineStart);
    } else if (isAtTime(sirenAt)) {
        siren.play();
    } else if (time > sirenAt) {
        // The frame that starts the siren takes the branch above, so the car first moves in a
        // later one.
        policeCar->y -= climb;
        for (const Engine* flame : policeFlames) smokeAt(*this, flame->x, flame->y);
    }
    // With the car at (320, 240) the flames stand at (315, 255) and (325, 255).
    policeFlames[0]->x = policeCar->x - FLAME_ASIDE;
    policeFlames[1]->x = policeCar->x + FLAME_ASIDE;
    for (Engine* flame : policeFlames) flame->y = policeCar->y + FLAME_BELOW;
    endWhenArrived(*this);
}

void CutscenePolice::onQuit() {
    siren.stop();
    Cutscene::onQuit();
}
