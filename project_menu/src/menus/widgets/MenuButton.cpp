/*
 * Fires onClick at once when no question is set; otherwise it opens a dialog and fires when a
 * later tick finds 0 in the answer field.
 */
#include "MenuButton.h"

#include "ContextDialog.h"
#include "Global.h"
#include "Jov.h"
#include "ResourceManager.h"
#include "Texture.h"

MenuButton::MenuButton(float x, float y, float z, const JString& caption_, const JString& hint_)
    : MenuItem(x, y, z, caption_, hint_) {
    setSkins(static_cast<Texture*>(theJov->resourceManager->find("gui-game-button", true)), 25, 0, 0, 25);
    // setSkins has just built new skins in place of the base constructor's, so the width must be
    // set again.
    setWidth(DEFAULT_WIDTH);
    captionLocation = CAPTION_CENTRE;
}

MenuButton::~MenuButton() = default;

void MenuButton::tick(double t, double dt) {
    MenuItem::tick(t, dt);
    if (isClickedNow()) {
        if (questionTitle.empty() && questionText.empty()) {
            onClick();
        } else {
            ask();
        }
    }
    // Also while disabled: the answer was given while the button could act.
    if (answer == 0) {
        onClick();
        // Without this reset onClick would fire again on every tick.
        answer = -1;
    }
}

// The dialog gets the address of answer, so the button must stay alive until the dialog has
// closed.
void MenuButton::ask() { ContextDialog::askYesNo(pGlobal->contextManager, questionTitle, questionText, &answer); }
