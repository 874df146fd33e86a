#pragma once
// The network wizard's first page, the connection test: it opens the game's
// UDP port (so a firewall asks now rather than in a game), posts the game's
// name and version to the server, stores the address the server saw, and
// hands over to the configuration page. In full screen it first offers to
// run the test in a window, and puts full screen back when it goes.
#include "WebScreen.h"

class MenuBool;

class ContextNetworkWizard1 : public WebScreen {
public:
    ContextNetworkWizard1();
    ~ContextNetworkWizard1() override;

    void tickContents(double t, double dt) override;

    MenuButton* pHelpButton = nullptr;
    MenuBool* pDesktopSwitch = nullptr;
    bool bSavedFullScreen = false;
    bool bRunOnDesktop = false;
    // The test has given its result (passed or failed).
    bool bHasResult = false;

private:
    void onNext();
    void startTest();
    void showFailure(const JString& reason);
    void showResult(int state);
    void setFullScreen(bool bOn);
};
