#pragma once
// The menu pointer: follows the mouse in the world of the screen that ticks
// it, and plays the frames of its picture forward while a button is held and
// backward after, so a click shows as a short press animation.
#include "Renderable.h"

class Texture;

class MousePointer : public Renderable {
public:
    // The picture "mousePointer" must be registered.
    MousePointer();
    ~MousePointer() override;

    void tick(double t, double dt) override;

    // Not owned: region 0 is the released look, the last region fully pressed.
    Texture* pImage = nullptr;
    // 0 released .. 1 fully pressed.
    float pressLevel = 0.0f;
};
