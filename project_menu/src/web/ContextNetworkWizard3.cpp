#include "ContextNetworkWizard3.h"

#include "Global.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuCountry.h"
#include "MenuLook.h"

using menulook::text;

ContextNetworkWizard3::ContextNetworkWizard3() : OptionPage(text(Language::NETCONFIGTITLE), false) {
    // The chooser writes the country's code and globe vector with its place.
    pCountry = add(new MenuCountry(112.0f, 0.0f, 0.0f, text(Language::SELECTYOURCOUNTRY),
                                   text(Language::SELECTYOURCOUNTRYHINT), &pGlobal->config.country));
    addBackButton(Language::CANCEL);
    pFinishButton = addForwardButton(Language::FINISH);
}

ContextNetworkWizard3::~ContextNetworkWizard3() = default;

void ContextNetworkWizard3::tickContents(double t, double dtStep) {
    OptionPage::tickContents(t, dtStep);
    if (pFinishButton->wasClicked()) {
        bFinished = true;
        // Saved with the record at shutdown.
        pGlobal->config.bNetworkConfigured = true;
    }
}
