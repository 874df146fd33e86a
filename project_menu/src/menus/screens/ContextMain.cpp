/*
 * Builds the main menu from the view's half sizes and turns button clicks into new screens on the
 * context stack. The constructor creates the children and keeps pointers to the four column
 * buttons, which tickContents polls after the base tick. Start is handed to a virtual hook; the
 * others push their screen directly.
 */
#include "ContextMain.h"

#include "ContextCredits.h"
#include "ContextHighScores.h"
#include "ContextManager.h"
#include "ContextOptions.h"
#include "ContextPost.h"
#include "ContextPre.h"
#include "ErrorManager.h"
#include "Global.h"
#include "Jov.h"
#include "JovInput.h"
#include "Language.h"
#include "Logo.h"
#include "MenuButtonQuit.h"
#include "MenuButtonURL.h"
#include "MenuLook.h"
#include "MenuUserDisplay.h"
#include "WebServer.h"
#include "WebServerSettings.h"

JString webSiteAddress() { return webPageUrl(readWebServerSettings().host, WEB_PAGE_FRONT); }

ContextMain::ContextMain() {
    bDeleteWhenFinished = true;
    bConfirmOnEscape = true;
    pPreLayer = pGlobal->contextPre;
    pPostLayer = pGlobal->contextPost;

    // The corner buttons are placed relative to the view's edges: with a half width of 400, they
    // stand at x 300 and -300. The column in the middle uses fixed steps of 40.
    const float w = menulook::halfViewWidth();
    const float h = menulook::halfViewHeight();
    Logo* logo = new Logo();
    logo->setScaleXY(0.75f);
    const V3 logoAt(0.0f, h - 80.0f, 0.0f);
    // Passes a position alone; the picture was already set by the logo's own constructor.
    logo->setSkinAndXform(nullptr, &logoAt, nullptr, nullptr);
    addTail(logo);
    addTail(new MenuUserDisplay());

    pStartButton = new MenuButton(0.0f, 0.0f, 0.0f, menulook::text(Language::STARTGAME), JString());
    addTail(pStartButton);
    pHighScoresButton = new MenuButton(0.0f, -40.0f, 0.0f, menulook::text(Language::HIGHSCORES), JString());
    addTail(pHighScoresButton);
    pOptionsButton = new MenuButton(0.0f, -80.0f, 0.0f, menulook::text(Language::OPTIONSDOTS), JString());
    addTail(pOptionsButton);
    pCreditsButton = new MenuButton(0.0f, -120.0f, 0.0f, menulook::text(Language::CREDITS), JString());
    addTail(pCreditsButton);

    MenuButtonURL* webSite = new MenuButtonURL(w - 100.0f, -h + 50.0f, 0.0f, menulook::text(Language::WEBSITE),
                                               menulook::text(Language::WEBSITEHINT));
    webSite->setWidth(128);
    webSite->address = webSiteAddress();
    addTail(webSite);
    MenuButtonQuit* quit = new MenuButtonQuit(-w + 100.0f, -h + 50.0f, 0.0f, menulook::text(Language::QUIT), JString());
    quit->setWidth(128);
    addTail(quit);
}

ContextMain::~ContextMain() = default;

// Does nothing here, so in this class a click on Start has no effect; a subclass overrides it.
void ContextMain::onButtonStart() {}

void ContextMain::tickContents(double t, double dtStep) {
    Context::tickContents(t, dtStep);
    const JovInput* input = theJov->input;
    // The modifier state is compared for equality, so X together with any other modifier value
    // does nothing.
    if (input != nullptr && input->keys[KEY_X] != 0 && input->modifierState == MODIFIERS_CTRL_ALT) {
        JOV_FATAL("Crash requested.");
    }
    ContextManager* stack = pGlobal->contextManager;
    // Clicks are read after the base tick above, and each button is tested on its own rather than
    // in an else chain.
    if (pStartButton->wasClicked()) onButtonStart();
    if (pHighScoresButton->wasClicked()) stack->pushContext(new ContextHighScores());
    if (pOptionsButton->wasClicked()) stack->pushContext(new ContextOptions());
    if (pCreditsButton->wasClicked()) stack->pushContext(new ContextCredits());
}
