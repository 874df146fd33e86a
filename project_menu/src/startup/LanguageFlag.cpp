/*
 * Shows one region of the shared flag picture and turns a click on it into the language choice.
 * tick works out the hover state from the current screen's mouse position and acts on a press;
 * render uses the state the last tick left.
 */
#include "LanguageFlag.h"

#include "Context.h"
#include "ContextManager.h"
#include "ErrorManager.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovInput.h"
#include "Language.h"
#include "ResourceManager.h"
#include "Skin.h"
#include "Texture.h"

LanguageFlag::LanguageFlag(std::int32_t language_) : language(language_) {
    Texture* flags = static_cast<Texture*>(theJov->resourceManager->find("languageFlags", true));
    // The language doubles as the region index, so it is checked before it indexes the skins.
    JOV_ASSERT(language >= 0 && size_t(language) < flags->skins.size());
    setSkinAndXform(flags->skins[size_t(language)], nullptr, nullptr, nullptr);
    bHasInvXform = 1;
}

LanguageFlag::~LanguageFlag() {
    // The skin belongs to the picture.
    pSkin = nullptr;
}

void LanguageFlag::tick(double /*t*/, double /*dt*/) {
    const Context* screen = theJov->currentContext;
    bHovered = screen != nullptr && isPointInside(screen->mouseWorld);
    if (!bHovered || theJov->input == nullptr || !theJov->input->isMouseButtonPressed()) return;
    theJov->defaultLanguage = language;
    if (Context* top = pGlobal->contextManager->getTop()) top->bFinished = true;
}

void LanguageFlag::render() {
    Renderable::render();
    if (!bHovered) return;
    const Language* tables = theJov->language;
    // The texts form one flat table with STRING_COUNT entries per language, so language 2 starts
    // at 2 * STRING_COUNT.
    const char* name = tables->texts[language * Language::STRING_COUNT + Language::LANGUAGENAME];
    pGlobal->fontMedium->drawTextShadowedAt(position + V3(65.0f, 0.0f, 0.0f), JColor(255, 255, 255, 255),
                                            FontQuad::ALIGN_CENTER_LINE, name, V3(0.0f, -2.0f, 0.0f),
                                            JColor(0, 0, 0, 64));
}
