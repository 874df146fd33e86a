/*
 * Turns a click into a step of the bound number and draws the arrows that invite it. tick passes
 * the pointer to stepAt, which tests both arrow circles and clamps, and then calls onClick; render
 * fades the arrows in with the hover, while renderValue and drawValue put the number between them.
 * The number lives in the creator's variable, which subclasses read through the same pointer.
 */
#include "MenuInt.h"

#include <algorithm>
#include <cstdio>

#include "Context.h"
#include "FontQuad.h"
#include "Global.h"
#include "MenuLook.h"

namespace {

bool within(V3 point, V3 centre, float reach) {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return dx * dx + dy * dy < reach * reach;
}

}  // namespace

MenuInt::MenuInt(float x, float y, float z, const JString& caption_, const JString& hint_, std::int32_t* value,
                 std::int32_t min, std::int32_t max, std::int32_t step_)
    : MenuItem(x, y, z, caption_, hint_), pValue(value), minValue(min), maxValue(max), step(step_) {}

MenuInt::~MenuInt() = default;

void MenuInt::tick(double t, double dt) {
    MenuItem::tick(t, dt);
    if (!isClickedNow()) return;
    stepAt(menulook::currentScreen()->mouseWorld);
    // Comes after the step, so an override such as MenuVolume's acts on the new, clamped value.
    onClick();
}

void MenuInt::stepAt(V3 pointer) {
    const float half = width() / 2.0f;
    // Both tests are made: on a narrow bar the circles overlap and cancel.
    if (within(pointer, local2world(V3(-half + ARROW_CENTRE_INSET, 0.0f, 0.0f)), ARROW_REACH)) *pValue -= step;
    // Unscaled, a bar 200 wide has its circles centred at -76 and 76; below a width of 100 they
    // start to overlap.
    if (within(pointer, local2world(V3(half - ARROW_CENTRE_INSET, 0.0f, 0.0f)), ARROW_REACH)) *pValue += step;
    *pValue = clampedValue();
}

std::int32_t MenuInt::clampedValue() const {
    std::int32_t value = *pValue;
    if (value < minValue) value = minValue;
    if (value > maxValue) value = maxValue;
    return value;
}

void MenuInt::render() {
    MenuItem::render();
    if (bHidden || bDisabled || hoverFade <= 0.0) return;
    JColor color = colorHover;
    // Clamped before the narrowing cast, which would wrap a value above 255.
    color.alpha = std::uint8_t(std::clamp(int(hoverFade * 255.0), 0, 255));
    // Along x only: the arrows keep their places whatever the item's turn or scale.
    const float reach = width() / 2.0f - ARROW_DRAW_INSET;
    FontQuad* font = pGlobal->fontMedium;
    // A stored value above the range gets just this arrow, the one that leads back in.
    if (*pValue > minValue) {
        font->drawTextAt(position + V3(-reach, 0.0f, 0.0f), color, FontQuad::ALIGN_LEFT | FontQuad::ALIGN_CENTER_LINE,
                         JString(1, SYMBOL_LEFT));
    }
    if (*pValue < maxValue) {
        font->drawTextAt(position + V3(reach, 0.0f, 0.0f), color, FontQuad::ALIGN_RIGHT | FontQuad::ALIGN_CENTER_LINE,
                         JString(1, SYMBOL_RIGHT));
    }
}

void MenuInt::renderValue(V3 at) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", *pValue);
    drawValue(at, JString(text));
}

void MenuInt::drawValue(V3 at, const JString& text) {
    drawText(at, textColor, FontQuad::ALIGN_CENTER | FontQuad::ALIGN_CENTER_LINE, text, false);
}
