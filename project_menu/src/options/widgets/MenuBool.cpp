/*
 * Flips the bound bool on a click and draws the mark straight from it, so the switch keeps no copy
 * and a change made elsewhere shows in the next frame drawn.
 */
#include "MenuBool.h"

#include "FontQuad.h"

MenuBool::MenuBool(float x, float y, float z, const JString& caption_, const JString& hint_, bool* value)
    : MenuItem(x, y, z, caption_, hint_), pValue(value) {
    setWidth(DEFAULT_WIDTH);
}

MenuBool::~MenuBool() = default;

void MenuBool::tick(double t, double dt) {
    MenuItem::tick(t, dt);
    if (!isClickedNow()) return;
    *pValue = !*pValue;
    onClick();
}

void MenuBool::render() {
    MenuItem::render();
    if (bHidden || !*pValue) return;
    drawText(local2world(V3(0.0f, 0.0f, 0.0f)), textColor, FontQuad::ALIGN_CENTER | FontQuad::ALIGN_CENTER_LINE,
             JString(1, SYMBOL_ON), true);
}
