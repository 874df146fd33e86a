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
    if (!bHover || bDisabled || input == nullptr) return;
    const std::int32_t code = input->getKeyPressed();
    // Escape keeps its meaning for the screen stack.
    if (code == 0 || code == KEY_ESCAPE) return;
    bind(pGlobal->config, code);
}

void MenuKey::bind(Config& config, std::int32_t code) {
    for (std::int32_t& bound : config.keyCodes) {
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
