#pragma once
// The network wizard's last page: the player's country, and Finish, which
// marks the network as configured for the pages that upload.
#include "OptionPage.h"

class MenuButton;
class MenuCountry;

class ContextNetworkWizard3 : public OptionPage {
public:
    ContextNetworkWizard3();
    ~ContextNetworkWizard3() override;

    void tickContents(double t, double dt) override;

    MenuCountry* pCountry = nullptr;
    MenuButton* pFinishButton = nullptr;
};
