/*
 * A click stores the address in pGlobal, then sets the context manager's done flag.
 */
#include "MenuButtonURL.h"

#include "ContextManager.h"
#include "Global.h"

MenuButtonURL::~MenuButtonURL() = default;

void MenuButtonURL::onClick() {
    MenuButton::onClick();
    pGlobal->urlToOpen = address;
    pGlobal->contextManager->bDone = true;
}
