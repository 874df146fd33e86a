#pragma once
// The main menu's greeting of the current profile with the line under it.
// A click on it opens the profile manager; while the current profile slot
// is empty (the first start) it opens the new-profile screen every tick
// until a profile exists.
#include "JovBase.h"
#include "V3.h"

class RenderableText;

class MenuUserDisplay : public JovBase {
public:
    // The hover box reaches this far down from the greeting's top edge.
    static constexpr float HOVER_DEPTH = 36.0f;
    static constexpr float HOVER_HALF_WIDTH = 100.0f;

    MenuUserDisplay();
    ~MenuUserDisplay() override;

    void tick(double t, double dt) override;
    // The greeting's box holds the point.
    bool isOver(V3 point) const;

    RenderableText* greeting = nullptr;  // the first child
};
