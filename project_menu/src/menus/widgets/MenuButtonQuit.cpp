#include "MenuButtonQuit.h"

#include "ContextManager.h"
#include "Global.h"

MenuButtonQuit::~MenuButtonQuit() = default;

void MenuButtonQuit::onClick() {
    MenuButton::onClick();
    // Only the top screen ticks, so the top is the button's own screen.
    if (Context* top = pGlobal->contextManager->getTop()) top->bFinished = true;
}
