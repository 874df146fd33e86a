/*
 * Reuses the stepping and clamping of MenuInt and swaps the drawn number for a text.
 */
#include "MenuEnum.h"

#include "Language.h"
#include "MenuLook.h"

MenuEnum::MenuEnum(float x, float y, float z, const JString& caption_, const JString& hint_, std::int32_t* value,
                   std::int32_t min, std::int32_t max, std::int32_t firstStringId_)
    : MenuInt(x, y, z, caption_, hint_, value, min, max, 1), firstStringId(firstStringId_) {}

MenuEnum::~MenuEnum() = default;

std::int32_t MenuEnum::shownStringId() const {
    // With a range of 1 to 3 and first id 100, a stored 0 still shows string 100, while 7 clamps
    // to 3 and shows 103.
    const std::int32_t value = *pValue >= 0 && *pValue <= maxValue ? *pValue : clampedValue();
    return firstStringId + value;
}

void MenuEnum::renderValue(V3 at) {
    const std::int32_t id = shownStringId();
    if (id < 0 || id >= Language::STRING_COUNT) return;
    drawValue(at, menulook::text(id));
}
