/*
 * Builds the column of buttons once in the constructor, then polls each of them in every tick and
 * pushes a newly created page for the one that was clicked. The pages are built at the click, so
 * they read the language and settings of that moment. The language button is the exception: it
 * changes a setting and shows a dialog.
 */
#include "ContextOptions.h"

#include "ContextDialog.h"
#include "ContextHelp.h"
#include "ContextManager.h"
#include "ContextNetworkWizard1.h"
#include "ContextOptionsControls.h"
#include "ContextOptionsGameplay.h"
#include "ContextOptionsGraphics.h"
#include "ContextOptionsSound.h"
#include "Global.h"
#include "Jov.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuLook.h"

using menulook::text;

ContextOptions::ContextOptions() : OptionPage(text(Language::OPTIONS), false) {
    auto column = [this](float y, Language::StringsEnum caption) {
        // add hands the button back, so its pointer can be kept for polling.
        return add(new MenuButton(0.0f, y, 0.0f, text(caption), JString()));
    };
    // The rows stand 40 units apart, from 80 down to -120 for the language button.
    pGameplayButton = column(80.0f, Language::GAMEPLAY);
    pControlsButton = column(40.0f, Language::CONTROLS);
    pGraphicsButton = column(0.0f, Language::GRAPHICS);
    pSoundButton = column(-40.0f, Language::SOUND);
    pNetworkWizardButton = column(-80.0f, Language::NETWORKWIZARD);
    if (theJov->bMultilanguage) pLanguageButton = column(-120.0f, Language::CHANGELANGUAGE);
    // Help stands on the same line as Back, 50 units above the bottom: y = -190 in a view 480
    // high.
    pHelpButton = add(new MenuButton(0.0f, -menulook::halfViewHeight() + 50.0f, 0.0f, text(Language::HELP), JString()));
    pHelpButton->setWidth(128);
    addBackButton();
}

ContextOptions::~ContextOptions() = default;

void ContextOptions::tickContents(double t, double dt) {
    // The base call comes before the polls, because the clicked flags are meant to be read after
    // the children have ticked. Since wasClicked clears the flag, one click pushes one page.
    OptionPage::tickContents(t, dt);
    ContextManager* stack = pGlobal->contextManager;
    if (pGameplayButton->wasClicked()) stack->pushContext(new ContextOptionsGameplay());
    if (pControlsButton->wasClicked()) stack->pushContext(new ContextOptionsControls());
    if (pGraphicsButton->wasClicked()) stack->pushContext(new ContextOptionsGraphics());
    if (pSoundButton->wasClicked()) stack->pushContext(new ContextOptionsSound());
    if (pNetworkWizardButton->wasClicked()) stack->pushContext(new ContextNetworkWizard1());
    // The pointer stays null outside multi-language mode, so it is tested first.
    if (pLanguageButton != nullptr && pLanguageButton->wasClicked()) askForLanguageAtNextStart();
    if (pHelpButton->wasClicked()) stack->pushContext(new ContextHelp());
}

void ContextOptions::askForLanguageAtNextStart() {
    // Saved with the user configuration at shutdown; the next start's loader
    // finds no language chosen and asks.
    theJov->defaultLanguage = -1;
    // This dialog only informs. The reset above has already happened, and no answer is read back
    // from it.
    ContextDialog* dialog = new ContextDialog();
    dialog->title = text(Language::CHANGELANGUAGE);
    dialog->text = text(Language::CHANGELANGUAGETEXT);
    dialog->createItems();
    pGlobal->contextManager->pushContext(dialog);
}
