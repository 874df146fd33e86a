/*
 * Builds the pause menu from two buttons and polls them each tick. Either click finishes the
 * screen, and quitting also finishes the running game.
 */
#include "ContextInGameMenu.h"

#include "ContextPre.h"
#include "GameController.h"
#include "Jov.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuGroup.h"
#include "MyGlobal.h"

namespace {

JString text(Language::StringsEnum id) { return JString(theJov->language->getText(id)); }

}  // namespace

ContextInGameMenu::ContextInGameMenu() {
    pPreLayer = pGlobal->contextPre;
    add(new MenuGroup(0.0f, 0.0f, 0.0f, text(Language::PAUSED), 256.0f, 256.0f));
    resumeButton = new MenuButton(0.0f, 0.0f, 0.0f, text(Language::RESUME), text(Language::RESUMEHINT));
    add(resumeButton);
    quitButton = new MenuButton(0.0f, -40.0f, 0.0f, text(Language::QUITGAME), text(Language::QUITGAMEHINT));
    // Gives the quit button a question to ask; the resume button has none.
    quitButton->questionText = text(Language::CONFIRM);
    add(quitButton);
    bDeleteWhenFinished = true;
}

ContextInGameMenu::~ContextInGameMenu() = default;

void ContextInGameMenu::tickContents(double t, double dt) {
    // The base class ticks first, then the clicks are read.
    ContextMenu::tickContents(t, dt);
    if (resumeButton->wasClicked()) bFinished = true;
    if (quitButton->wasClicked()) {
        bFinished = true;
        // The check covers the menu being open without a current game.
        if (GameController* game = GameController::current()) game->finish();
    }
}
