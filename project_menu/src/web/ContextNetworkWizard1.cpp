/*
 * Runs the connection test page one frame at a time. tickContents polls the request, hands its
 * state to showResult and then reads the buttons; onNext decides from bHasResult, pRequest and the
 * full-screen setting what a click means. A click can therefore leave full screen, start the test
 * or open the configuration page, in that order over successive clicks. Both outcomes of the test
 * set bHasResult and enable the button again, and the address kept in the configuration is
 * replaced either way.
 */
#include "ContextNetworkWizard1.h"

#include "ContextHelp.h"
#include "ContextManager.h"
#include "ContextNetworkWizard3.h"
#include "Global.h"
#include "Jov.h"
#include "JovNetwork.h"
#include "Language.h"
#include "MenuBool.h"
#include "MenuButton.h"
#include "MenuLook.h"
#include "MessageViewer.h"
#include "NetConnection.h"
#include "ReportedAddress.h"
#include "WebServer.h"

using menulook::text;

ContextNetworkWizard1::ContextNetworkWizard1() : WebScreen(Language::NETWORKWIZARD) {
    Config& config = pGlobal->config;
    bSavedFullScreen = config.bFullScreen;
    // The switch starts on until the configuration page has been finished once, since only its
    // Finish sets bNetworkConfigured.
    bRunOnDesktop = !config.bNetworkConfigured;

    // The -1 stands for an empty line, which sets the first text apart from the other three.
    for (int id : {int(Language::NETTESTINTRO1), -1, int(Language::NETTESTINTRO2), int(Language::NETTESTINTRO3),
                   int(Language::NETTESTINTRO4)}) {
        pMessages->addMessage(id < 0 ? JString() : text(id));
    }
    addBackButton(Language::CANCEL);
    pNextButton = addForwardButton(Language::NEXT);
    pHelpButton = add(new MenuButton(0.0f, -menulook::halfViewHeight() + 50.0f, 0.0f, text(Language::HELP), JString()));
    pHelpButton->setWidth(128);
    pDesktopSwitch =
        add(new MenuBool(menulook::halfViewWidth() - 100.0f, -menulook::halfViewHeight() + 100.0f, 0.0f,
                         text(Language::RUNTESTONDESKTOP), text(Language::RUNTESTONDESKTOPHINT), &bRunOnDesktop));
    if (!config.bFullScreen) {
        pDesktopSwitch->bDisabled = true;
        pDesktopSwitch->bHidden = 1;
    }
}

ContextNetworkWizard1::~ContextNetworkWizard1() {
    // Whichever way the page goes, full screen comes back.
    setFullScreen(bSavedFullScreen);
}

void ContextNetworkWizard1::setFullScreen(bool bOn) {
    Config& config = pGlobal->config;
    // Applying the settings sets the video mode again: only for a change.
    if (config.bFullScreen == bOn) return;
    config.bFullScreen = bOn;
    pGlobal->applySettings();
}

void ContextNetworkWizard1::tickContents(double t, double dtStep) {
    WebScreen::tickContents(t, dtStep);
    // Handled before the click, so bHasResult is up to date when onNext looks at it.
    showResult(pollRequest());
    if (pNextButton->wasClicked()) onNext();
    if (pHelpButton->wasClicked()) pGlobal->contextManager->pushContext(new ContextHelp());
}

void ContextNetworkWizard1::onNext() {
    // Must come before the pRequest check: after a test the request still exists, and that check
    // would swallow the click.
    if (bHasResult) {
        bFinished = true;
        setFullScreen(bSavedFullScreen);
        pGlobal->contextManager->pushContext(new ContextNetworkWizard3());
        return;
    }
    if (pRequest) return;  // testing: the button is disabled meanwhile
    pDesktopSwitch->bDisabled = true;
    pDesktopSwitch->bHidden = 1;
    // The second click finds bFullScreen false, falls through and starts the test.
    if (bRunOnDesktop && pGlobal->config.bFullScreen) {
        // The test itself waits for the next click, in the window.
        setFullScreen(false);
        return;
    }
    startTest();
}

void ContextNetworkWizard1::startTest() {
    pNextButton->bDisabled = true;
    pMessages->addMessage(text(Language::STARTINGDOTS));
    const JovNetwork* network = theJov != nullptr ? theJov->network : nullptr;
    const int port = network != nullptr ? network->port : JovNetwork::DEFAULT_PORT;
    // A local that lasts only until this method returns; the port is not kept for the game.
    NetConnection connection(NetAddress(0, static_cast<std::uint16_t>(port)));
    if (!connection.isOpen()) {
        // A port another program holds is the player's to sort out, not a
        // reason to end the game.
        showFailure(connection.failure);
        return;
    }
    WebRequest& request = newRequest(WEB_PATH_NET_TEST);
    addProductFieldsFromConfig(request);
    request.send();
}

void ContextNetworkWizard1::showFailure(const JString& reason) {
    pMessages->addMessage(reason);
    pMessages->addMessage(text(Language::CHECKCONNECTION));
    pMessages->addMessage(text(Language::NETTESTFAIL1));
    // Drops an address stored by an earlier test, which this one could not confirm.
    pGlobal->config.netAddress = NetAddress();
    pNextButton->bDisabled = false;
    // A failure counts as a result too, so the next click goes on to the configuration page
    // instead of testing again.
    bHasResult = true;
}

void ContextNetworkWizard1::showResult(int state) {
    if (state == WebRequest::STATE_FAILED) {
        showFailure(pRequest->getErrorText());
    } else if (state == WebRequest::STATE_DONE) {
        pMessages->addMessage(text(Language::NETTESTSUCCESS));
        NetAddress reported;
        // A reply that is no address still counts as a passed test: its lines are shown and an
        // empty address is stored.
        if (!parseReportedAddress(pRequest->getReplyText(), reported)) {
            showReplyLines();
            reported = NetAddress();
        }
        pGlobal->config.netAddress = reported;
        pMessages->addMessage(text(Language::DONEDOT));
        pNextButton->bDisabled = false;
        bHasResult = true;
    }
}
