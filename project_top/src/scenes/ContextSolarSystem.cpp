/*
 * Runs a chain of states on top of the navigator: PLACE puts the ship at its start, FLY queues the
 * curved move, onArrive leads to ARRIVED, and DONE finishes the screen. Each frame process first
 * updates the navigator, then lets the camera follow, and last paints sky, bodies, flame and ship
 * in that order, so the ship comes out on top. One painter sprite serves all the bodies and the
 * ship.
 */
#include "ContextSolarSystem.h"

#include "CameraOffset.h"
#include "GameController.h"
#include "MyGlobal.h"
#include "Sprite.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace {

constexpr double BODY_Y = 239.0;
constexpr double SHIP_Y = 240.0;
// The first system's ship waits 50 pixels left of the view.
constexpr double CAMERA_START_X = -2320.0;
constexpr double FIRST_SHIP_X = CAMERA_START_X - 50.0;
constexpr double SHIP_SPEED = 5.0;
constexpr int FACING_RIGHT = 1;

}  // namespace

ContextSolarSystem::ContextSolarSystem()
    : flame(myGlobal()->bmp_engine), background(true, myGlobal()->bmp_sky), painter(0.0, 0.0, nullptr) {
    bDeleteWhenFinished = true;
    bCloseOnKey = true;
    bFadeIn = true;
    savedCameraX = CAMERA_START_X;
    savedCameraY = 0.0;
    speed = SHIP_SPEED;
    setState(STATE_PLACE, 0.0);
}

ContextSolarSystem::~ContextSolarSystem() = default;

// Read from the current game at each call, so a game must exist while this screen runs.
int ContextSolarSystem::system() const { return myGlobal()->currentGame->system; }

double ContextSolarSystem::shipY(int i) const { return SHIP_Y + myGlobal()->bmp_planets->getSurf(i)->height / 2; }

void ContextSolarSystem::onStateChange() {
    const int s = system();
    switch (state) {
        case STATE_PLACE:
            // System 0 has no body before it, and asking for index -1 would read outside the
            // positions.
            if (s > 0) {
                reset(bodies.x(s - 1), shipY(s - 1));
            } else {
                reset(FIRST_SHIP_X, SHIP_Y);
            }
            // Placing the ship takes no time of its own; the wait before take-off is the delay on
            // this change.
            setState(STATE_FLY, WAIT);
            break;
        case STATE_FLY:
            flame.targetFrame = Engine::FULL_THRUST;
            addMove(bodies.x(s), shipY(s), AUTO_HANDLE, AUTO_HANDLE, 0.0, 0.0, 0);
            break;
        case STATE_ARRIVED:
            flame.targetFrame = 0;
            setState(STATE_DONE, WAIT);
            break;
        case STATE_DONE: bFinished = true; break;
        default: break;
    }
}

void ContextSolarSystem::onArrive() { setState(STATE_ARRIVED, 0.0); }

void ContextSolarSystem::process() {
    update();
    // The ship of the first system flies from -2370 to -2000 before the camera, at -2320, begins
    // to follow. A ship waiting at Pluto, x -1630, pulls it straight to -1950.
    CameraOffset& camera = CameraOffset::get();
    // Only ever to the right: the ship stays at or left of the middle.
    if (camera.x < position.x - 320) camera.x = position.x - 320;

    background.process();
    MyGlobal* app = myGlobal();
    for (int i = 0; i < SolarSystemBodies::COUNT; ++i) paint(bodies.x(i), BODY_Y, app->bmp_planets->getSurf(i));
    flame.x = position.x - 16;
    flame.y = position.y + 5;
    flame.process();
    paint(position.x, position.y, app->bmp_fighterSideView->getSurf(FACING_RIGHT));
}

void ContextSolarSystem::paint(double x, double y, Surface* frame) {
    painter.x = x;
    painter.y = y;
    painter.pSurface = frame;
    // The painter is shared, so its count is cleared to keep one picture's animation state from
    // reaching the next.
    painter.frameCounter = 0;
    painter.process();
}
