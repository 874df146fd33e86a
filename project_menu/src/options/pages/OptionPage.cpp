#include "OptionPage.h"

#include "ContextHighScores.h"
#include "ContextPre.h"
#include "Global.h"
#include "Language.h"
#include "MenuButtonQuit.h"
#include "MenuLook.h"
#include "RenderableText.h"

OptionPage::OptionPage(const JString& title, bool applyOnPop) : bApplyOnPop(applyOnPop) {
    bDeleteWhenFinished = true;
    pPreLayer = pGlobal->contextPre;
    pPostLayer = nullptr;
    addTail(menulook::makeTitle(title));
}

OptionPage::~OptionPage() = default;

void OptionPage::onDeactivate(bool bFinal) {
    ContextMenu::onDeactivate(bFinal);
    if (bFinal && bApplyOnPop) pGlobal->applySettings();
}

MenuButtonQuit* OptionPage::addBackButton() {
    MenuButtonQuit* back = new MenuButtonQuit(-menulook::halfViewWidth() + 100.0f, -menulook::halfViewHeight() + 50.0f,
                                              0.0f, menulook::text(Language::BACK), JString());
    back->setWidth(128);
    return add(back);
}
