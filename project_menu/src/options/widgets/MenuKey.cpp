/*
 * Polls the input device while the pointer rests on the item and turns a press into a binding.
 * tick sorts the codes: an ordinary key binds at once unless isProgramKey claims it, and a
 * modifier waits in heldModifier for its release. bind edits the settings record directly, and
 * renderValue looks up the name of whatever code the field then holds.
 */
#include "MenuKey.h"

#include "Config.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovInput.h"
#include "KeyCodes.h"

MenuKey::MenuKey(float x, float y, float z, const JString& caption_, const JString& hint_, std::int32_t* keyCode)
    : MenuItem(x, y, z, caption_, hint_), pValue(keyCode) {}

MenuKey::~MenuKey() = default;

void MenuKey::tick(double t, double dt) {
    MenuItem::tick(t, dt);
    const JovInput* input = theJov->input;
    // Dropping the candidate here keeps a modifier released elsewhere from being bound when the
    // pointer or the focus comes back.
    if (!bHover || bDisabled || input == nullptr || !theJov->bHasFocus) {
        heldModifier = 0;
        return;
    }
    const std::int32_t code = input->getKeyPressed();
    if (code != 0 && isModifierCode(code)) {
        // Another modifier pressed with it makes the later one the candidate.
        heldModifier = code;
        return;
    }
    if (code != 0) {
        // The modifier was held for this key, or for the program's own.
        heldModifier = 0;
        if (!isProgramKey(*input, code)) bind(pGlobal->config, code);
        return;
    }
    if (heldModifier != 0 && input->keys[heldModifier] == 0) {
        const std::int32_t modifier = heldModifier;
        heldModifier = 0;
        bind(pGlobal->config, modifier);
    }
}

bool MenuKey::isProgramKey(const JovInput& input, std::int32_t code) {
    const bool alt = input.keys[DIK_LMENU] != 0 || input.keys[DIK_RMENU] != 0;
    // F4 without Alt stays free to bind.
    return code == KEY_ESCAPE || code == DIK_F9 || (code == DIK_F4 && alt);
}

void MenuKey::onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode) {
    MenuItem::onJOVmodeChange(oldMode, newMode);
    heldModifier = 0;
}

void MenuKey::bind(Config& config, std::int32_t code) {
    for (std::int32_t& bound : config.keyCodes) {
        // 0 means unbound. The item's own field may be cleared here as well, which is why the new
        // code is written after the loop.
        if (bound == code) bound = 0;
    }
    if (config.extraKey == code) config.extraKey = 0;
    *pValue = code;
}

void MenuKey::renderValue(V3 at) {
    const JovInput* input = theJov->input;
    // A code from a stored record may have no name: it shows as unbound.
    if (input == nullptr || *pValue < 0 || *pValue >= KEY_CODE_COUNT) return;
    drawText(at, textColor, FontQuad::ALIGN_CENTER | FontQuad::ALIGN_CENTER_LINE, input->keyNames[*pValue], false);
}
