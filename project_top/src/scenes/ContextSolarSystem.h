#pragma once
// The warp map shown as every solar system begins: the side view of the
// eleven bodies, over which the hero's ship waits by the body it left (or
// off the left of the view before the first system), flies on a curve to
// the body of the new system, waits there, and the screen closes. The
// camera follows the ship to the right. A fire key or a mouse button closes
// it at once. The screen itself is the ship's navigator.
#include "Background.h"
#include "Engine.h"
#include "Navigator.h"
#include "QroContext.h"
#include "SolarSystemBodies.h"
#include "Sprite.h"

class Surface;

class ContextSolarSystem : public QroContext, public Navigator {
public:
    // The states, in the order the screen passes them but for the first.
    enum { STATE_FLY = 1, STATE_ARRIVED = 2, STATE_DONE = 3, STATE_PLACE = 4 };
    // Seconds the ship waits before leaving and after arriving.
    static constexpr double WAIT = 2.0;

    // For the current game's solar system, 0 to 10.
    ContextSolarSystem();
    ~ContextSolarSystem() override;

    void process() override;
    void onArrive() override;
    void onStateChange() override;

    Engine flame;
    Background background;
    SolarSystemBodies bodies;
    // Draws each body and then the ship in turn, so no frame makes one.
    Sprite painter;

private:
    // Where the ship stops by body i: the lower edge of its picture.
    double shipY(int i) const;
    int system() const;
    // A world-space frame at (x, y), skipped when off the view.
    void paint(double x, double y, Surface* frame);
};
