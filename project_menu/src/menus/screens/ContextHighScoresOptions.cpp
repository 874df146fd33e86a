/*
 * Offers three actions on the scores: a web link, an upload and a confirmed reset. The link's
 * address is set once during construction; the other two buttons are polled in each tick after the
 * base class has ticked. Uploading and network setup are left to the screens pushed from here,
 * while the reset is done on the spot.
 */
#include "ContextHighScoresOptions.h"

#include "ContextManager.h"
#include "ContextNetworkWizard1.h"
#include "ContextPre.h"
#include "ContextScoreUpload.h"
#include "Global.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuButtonQuit.h"
#include "MenuButtonURL.h"
#include "MenuLook.h"
#include "RenderableText.h"
#include "WebServer.h"
#include "WebServerSettings.h"

using menulook::text;

ContextHighScoresOptions::ContextHighScoresOptions() {
    bDeleteWhenFinished = true;
    pPreLayer = pGlobal->contextPre;
    addTail(menulook::makeTitle(text(Language::HIGHSCOREOPTIONS)));
    MenuButtonQuit* ok =
        new MenuButtonQuit(0.0f, -menulook::halfViewHeight() + 50.0f, 0.0f, text(Language::OK), JString());
    ok->setWidth(128);
    addTail(ok);
    pWorldWideButton =
        new MenuButtonURL(0.0f, 80.0f, 0.0f, text(Language::WORLDWIDESCORES), text(Language::WORLDWIDESCORESHINT));
    // Worked out when the screen is built, so a later change of the web server shows up once the
    // screen is opened anew.
    pWorldWideButton->address = worldWideScoresAddress();
    addTail(pWorldWideButton);
    pUploadButton = new MenuButton(0.0f, 40.0f, 0.0f, text(Language::UPLOADSCORES), text(Language::UPLOADSCORESHINT));
    addTail(pUploadButton);
    pResetButton = new MenuButton(0.0f, -40.0f, 0.0f, text(Language::RESETSCORES), text(Language::RESETSCORESHINT));
    pResetButton->questionText = text(Language::CONFIRM);
    addTail(pResetButton);
}

ContextHighScoresOptions::~ContextHighScoresOptions() = default;

JString ContextHighScoresOptions::worldWideScoresAddress() {
    return webPageUrl(readWebServerSettings().host, WEB_PAGE_HIGHSCORE_TABLE);
}

void ContextHighScoresOptions::tickContents(double t, double dtStep) {
    ContextMenu::tickContents(t, dtStep);
    // The reset button reports its click only after "Yes".
    if (pResetButton->wasClicked()) {
        menulook::playSound("pop");
        pGlobal->config.resetHighScores();
        // The highlighted place belonged to the old table; without this, a row of the fresh table
        // would go on pulsing.
        pGlobal->profiles.highlightPlace = -1;
    }
    if (pUploadButton->wasClicked()) {
        // The flag is read at the moment of the click, so a network configured since the screen
        // opened leads directly to the upload.
        if (pGlobal->config.bNetworkConfigured) {
            pGlobal->contextManager->pushContext(new ContextScoreUpload());
        } else {
            pGlobal->contextManager->pushContext(new ContextNetworkWizard1());
        }
    }
}
