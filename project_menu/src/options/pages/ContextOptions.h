#pragma once
// The options hub: a column of buttons that open the option pages, in
// multi-language mode one that makes the next start ask for the language
// again, and Back. The hub itself edits and applies nothing.
#include "OptionPage.h"

class MenuButton;

class ContextOptions : public OptionPage {
public:
    ContextOptions();
    ~ContextOptions() override;

    void tickContents(double t, double dt) override;

    MenuButton* pGameplayButton = nullptr;
    MenuButton* pControlsButton = nullptr;
    MenuButton* pGraphicsButton = nullptr;
    MenuButton* pSoundButton = nullptr;
    MenuButton* pNetworkWizardButton = nullptr;
    // Null outside multi-language mode.
    MenuButton* pLanguageButton = nullptr;
    MenuButton* pHelpButton = nullptr;

private:
    void askForLanguageAtNextStart();
};
