/*
 * Lets the player pick a country from a sorted list by clicking, or by typing a code's first
 * letter while hovering. The value behind pValue is a list position, which currentEntry turns into
 * a table entry; on a click or a typed key, tick writes that entry to the config.
 */
#include "MenuCountry.h"

#include "Global.h"
#include "Jov.h"
#include "JovInput.h"
#include "Language.h"

MenuCountry::MenuCountry(float x, float y, float z, const JString& caption_, const JString& hint_,
                         std::int32_t* position_)
    : MenuInt(x, y, z, caption_, hint_, position_, 0, CountryTable::COUNT - 1, 1), order(CountryTable::listOrder()) {
    setWidth(WIDTH);
}

MenuCountry::~MenuCountry() = default;

int MenuCountry::currentEntry() const {
    const std::int32_t position = *pValue;
    // A stored value outside the list shows "not specified" until a click
    // brings it back into range.
    if (position < 0 || position >= CountryTable::COUNT) return 0;
    return order[size_t(position)];
}

void MenuCountry::tick(double t, double dt) {
    MenuInt::tick(t, dt);
    const JovInput* input = theJov->input;
    if (bHover && input != nullptr) {
        for (const char typed : input->getTypedText()) {
            *pValue = CountryTable::letterJump(order, *pValue, typed);
            // Typing counts as a click, so the config is written below, once the last typed
            // character has moved the position.
            bClicked = true;
        }
    }
    if (bClicked) CountryTable::writeTo(pGlobal->config, CountryTable::entry(currentEntry()));
}

void MenuCountry::renderValue(V3 at) {
    const int entry = currentEntry();
    const char* name = theJov->language->getText(static_cast<Language::StringsEnum>(CountryTable::nameId(entry)));
    drawValue(at, format("%s (%s)", CountryTable::entry(entry).code, name));
}
