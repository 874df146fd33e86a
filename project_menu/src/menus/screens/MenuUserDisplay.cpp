/*
 * Greets the current profile, opens the profile manager on a click, and asks for a name when the
 * current profile is not in use. The greeting is rebuilt in every tick, so a switched profile
 * shows without any notification.
 */
#include "MenuUserDisplay.h"

#include "Context.h"
#include "ContextManager.h"
#include "ContextNewUser.h"
#include "ContextUserManager.h"
#include "Global.h"
#include "Language.h"
#include "MenuLook.h"
#include "RenderableText.h"

MenuUserDisplay::MenuUserDisplay() {
    const float h = menulook::halfViewHeight();
    greeting = new RenderableText(0.0f, h - 170.0f, 0.0f, JString(), pGlobal->fontMedium, menulook::COLOR_NORMAL);
    greeting->bShadow = false;
    addTail(greeting);
    RenderableText* line = new RenderableText(0.0f, h - 190.0f, 0.0f, menulook::text(Language::CLICKTOCHANGEPLAYERS),
                                              pGlobal->fontSmall, menulook::COLOR_DIMMED);
    line->bShadow = false;
    addTail(line);
}

MenuUserDisplay::~MenuUserDisplay() = default;

bool MenuUserDisplay::isOver(V3 point) const {
    const float top = greeting->position.y;
    // The area is measured down from the greeting's y, so moving that text moves the clickable
    // area with it.
    return point.x >= -HOVER_HALF_WIDTH && point.x < HOVER_HALF_WIDTH && point.y > top - HOVER_DEPTH && point.y <= top;
}

void MenuUserDisplay::tick(double t, double dt) {
    ProfileList& profiles = pGlobal->profiles;
    // The language text serves as the format string, so it must have a place for the name.
    greeting->text = format(menulook::text(Language::HELLO), profiles.getName(profiles.current));
    JovBase::tick(t, dt);
    const Context* screen = menulook::currentScreen();
    const bool hovered = screen != nullptr && isOver(screen->mouseWorld);
    greeting->color = hovered ? menulook::COLOR_HOVER : menulook::COLOR_NORMAL;
    ContextManager* stack = pGlobal->contextManager;
    if (hovered && menulook::mousePressed()) stack->pushContext(new ContextUserManager());
    // Checked in every tick, which keeps the settings flag in step with the profile list.
    if (profiles.isUsed(profiles.current)) {
        pGlobal->config.bNoCurrentProfile = 0;
    } else {
        pGlobal->config.bNoCurrentProfile = 1;
        stack->pushContext(new ContextNewUser());
    }
}
