/*
 * Gives the option pages their common parts: the title, the bottom buttons and the choice to apply
 * the settings on closing. A page names that choice in its constructor, and onDeactivate acts on
 * it later.
 */
#include "OptionPage.h"

#include "ContextHighScores.h"
#include "ContextPre.h"
#include "Global.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuButtonQuit.h"
#include "MenuLook.h"
#include "RenderableText.h"

OptionPage::OptionPage(const JString& title, bool applyOnPop) : bApplyOnPop(applyOnPop) {
    // The options hub pushes its pages straight from new and keeps no pointer to them, so they
    // must not rely on their opener for deletion.
    bDeleteWhenFinished = true;
    pPreLayer = pGlobal->contextPre;
    pPostLayer = nullptr;
    addTail(menulook::makeTitle(title));
}

OptionPage::~OptionPage() = default;

void OptionPage::onDeactivate(bool bFinal) {
    ContextMenu::onDeactivate(bFinal);
    // A deactivation that is not final applies nothing.
    if (bFinal && bApplyOnPop) pGlobal->applySettings();
}

MenuButtonQuit* OptionPage::addBackButton(int captionId) {
    // A negative id selects the standard "Back" text.
    const JString caption = menulook::text(captionId < 0 ? int(Language::BACK) : captionId);
    // Half sizes of 320 and 240 put the centre at (-220, -190). addForwardButton mirrors it at x =
    // 220.
    MenuButtonQuit* back = new MenuButtonQuit(-menulook::halfViewWidth() + 100.0f, -menulook::halfViewHeight() + 50.0f,
                                              0.0f, caption, JString());
    back->setWidth(128);
    return add(back);
}

MenuButton* OptionPage::addForwardButton(int captionId) {
    MenuButton* forward = new MenuButton(menulook::halfViewWidth() - 100.0f, -menulook::halfViewHeight() + 50.0f, 0.0f,
                                         menulook::text(captionId), JString());
    forward->setWidth(128);
    return add(forward);
}
