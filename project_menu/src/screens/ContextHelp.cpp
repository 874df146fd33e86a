/*
 * Builds the help menu once, in the constructor: a title, two link buttons whose addresses come
 * from the static functions below, and a Back button. The screen has no handler of its own, as the
 * buttons carry the behaviour.
 */
#include "ContextHelp.h"

#include "ContextHighScores.h"
#include "ContextPre.h"
#include "Global.h"
#include "Language.h"
#include "MenuButtonQuit.h"
#include "MenuButtonURL.h"
#include "MenuLook.h"
#include "RenderableText.h"
#include "WebServer.h"
#include "WebServerSettings.h"

ContextHelp::ContextHelp() {
    bDeleteWhenFinished = true;
    pPreLayer = pGlobal->contextPre;
    addTail(menulook::makeTitle(menulook::text(Language::HELPTITLE)));

    MenuButtonURL* documentation = new MenuButtonURL(0.0f, 50.0f, 0.0f, menulook::text(Language::DOCUMENTATION),
                                                     menulook::text(Language::DOCUMENTATIONHINT));
    documentation->address = documentationAddress();
    addTail(documentation);
    MenuButtonURL* online = new MenuButtonURL(0.0f, 0.0f, 0.0f, menulook::text(Language::ONLINEHELP),
                                              menulook::text(Language::ONLINEHELPHINT));
    online->address = onlineHelpAddress();
    addTail(online);

    MenuButtonQuit* back = new MenuButtonQuit(-menulook::halfViewWidth() + 100.0f, -menulook::halfViewHeight() + 50.0f,
                                              0.0f, menulook::text(Language::BACK), JString());
    // With its centre 100 in from the view's left edge, a width of 128 leaves a margin of 36.
    back->setWidth(128);
    addTail(back);
}

ContextHelp::~ContextHelp() = default;

JString ContextHelp::documentationAddress() { return "./readme.htm"; }

// The settings are asked for on each call, while the button keeps the address it got when the
// screen was built.
JString ContextHelp::onlineHelpAddress() { return webPageUrl(readWebServerSettings().host, WEB_PAGE_ONLINE_HELP); }
