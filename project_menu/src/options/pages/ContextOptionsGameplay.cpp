/*
 * Places one number choice and two switches over fields of the global configuration. Each widget
 * gets its field's address and the page keeps no pointers to them, so no tick of its own is
 * needed.
 */
#include "ContextOptionsGameplay.h"

#include "Global.h"
#include "Language.h"
#include "MenuBool.h"
#include "MenuEnum.h"
#include "MenuLook.h"

using menulook::text;

ContextOptionsGameplay::ContextOptionsGameplay() : OptionPage(text(Language::GAMEPLAY), false) {
    Config& config = pGlobal->config;
    // 0 and 1 are the lowest and highest difficulty offered.
    add(new MenuEnum(75.0f, 40.0f, 0.0f, text(Language::DIFFICULTY), JString(), &config.difficulty, 0, 1,
                     Language::ENUMDIFFICULTY0));
    add(new MenuBool(0.0f, 0.0f, 0.0f, text(Language::SHAREDLIVES), text(Language::SHAREDLIVESHINT),
                     &config.bSharedLives));
    add(new MenuBool(0.0f, -40.0f, 0.0f, text(Language::ALLOWCHEATS), text(Language::ALLOWCHEATSHINT),
                     &config.bAllowCheats));
    addBackButton();
}

ContextOptionsGameplay::~ContextOptionsGameplay() = default;
