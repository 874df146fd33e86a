/*
 * Draws the value as a row of strokes and applies the settings after each click, leaving the
 * stepping to MenuInt.
 */
#include "MenuVolume.h"

#include <algorithm>

#include "FontQuad.h"
#include "Global.h"
#include "MenuLook.h"

MenuVolume::MenuVolume(float x, float y, float z, const JString& caption_, const JString& hint_, std::int32_t* value,
                       std::int32_t min, std::int32_t max)
    : MenuInt(x, y, z, caption_, hint_, value, min, max, 1) {}

MenuVolume::~MenuVolume() = default;

// The inner max keeps the upper bound at 0 or more, since std::clamp needs its bounds in order.
std::int32_t MenuVolume::markCount() const { return std::clamp(*pValue, 0, std::max(maxValue, 0)); }

void MenuVolume::renderValue(V3 /*position*/) {
    const JString mark("|");
    FontQuad* font = pGlobal->fontMedium;
    for (std::int32_t i = 0; i < markCount(); ++i) {
        Renderable scratch;
        // A value of 24 puts its last mark at -60 + 5 * 23 = 55.
        const V3 at = local2world(V3(FIRST_MARK + MARK_STEP * float(i), 0.0f, 0.0f));
        scratch.setSkinAndXform(nullptr, &at, &rotation, nullptr);
        scratch.color = textColor;
        font->drawTextShadowed(&scratch, FontQuad::ALIGN_CENTER | FontQuad::ALIGN_CENTER_LINE, mark,
                               V3(0.0f, -2.0f, 0.0f), menulook::COLOR_TEXT_SHADOW);
    }
}

void MenuVolume::onClick() {
    MenuInt::onClick();
    pGlobal->applySettings();
}
