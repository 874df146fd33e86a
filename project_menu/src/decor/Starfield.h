#pragma once
// The star backdrop of the menus: its picture tiled on a fixed grid of the
// world over whatever the current screen's camera sees, so the stars stay
// put while the camera drifts.
#include "Renderable.h"
#include "VertexBuffer.h"

class Starfield : public Renderable {
public:
    // The picture "starfield:0" must be registered.
    Starfield();
    ~Starfield() override;

    void render() override;

private:
    // The plain black backdrop of a right Shift+F9 screenshot.
    VertexBuffer blackout{4};
};
