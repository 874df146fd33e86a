/*
 * Gives widgets and screens short ways to the engine's view size, texts, sounds, mouse and current
 * screen. The graphics and input objects may be missing, and then a default size or "not pressed"
 * is returned. The language and the resource manager are used without a check, so they must exist
 * before these functions are called.
 */
#include "MenuLook.h"

#include "Context.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "JovInput.h"
#include "Language.h"
#include "RenderableText.h"
#include "ResourceManager.h"
#include "Sound.h"

namespace menulook {

float halfViewWidth() {
    const JovGraphics* graphics = theJov->graphics;
    // The division is done on integers before the cast, so layouts start from whole numbers: a
    // width of 855 gives 427.
    return float((graphics != nullptr && graphics->fovWidth > 0 ? graphics->fovWidth : 640) / 2);
}

float halfViewHeight() {
    const JovGraphics* graphics = theJov->graphics;
    return float((graphics != nullptr && graphics->fovHeight > 0 ? graphics->fovHeight : 480) / 2);
}

JString text(int stringId) { return JString(theJov->language->getText(static_cast<Language::StringsEnum>(stringId))); }

namespace {
// The cast is unchecked, so the name must belong to a sound.
Sound* findSound(const char* name) { return static_cast<Sound*>(theJov->resourceManager->find(JString(name), true)); }
}  // namespace

void playSound(const char* name) { findSound(name)->playRandomPitch(); }

void playSound(const char* name, float frequency) { findSound(name)->play(frequency); }

RenderableText* makeTitle(const JString& title) {
    // The caller receives a new object and has to hand it on, as OptionPage does with addTail. A
    // view 480 high puts the title at y = 190.
    RenderableText* text =
        new RenderableText(0.0f, halfViewHeight() - 50.0f, 0.0f, title, pGlobal->fontLarge, COLOR_WHITE);
    text->alignment |= FontQuad::ALIGN_CENTER_LINE;
    return text;
}

void drawHint(const JString& hint, const JString& disabledHint, bool disabled) {
    // The text is chosen by state: a disabled widget without a disabled hint shows nothing, even
    // if its normal hint is set.
    if ((disabled ? disabledHint : hint).empty()) return;
    const V3 at(0.0f, 4.0f - halfViewHeight(), 0.0f);
    FontQuad* font = pGlobal->fontSmall;
    if (!disabled) {
        font->drawTextShadowedAt(at, COLOR_WHITE, FontQuad::ALIGN_CENTER | FontQuad::ALIGN_LINE_BOTTOM, hint,
                                 V3(0.0f, -1.0f, 0.0f), JColor(0, 0, 0, 255));
    } else {
        font->drawTextAt(at, COLOR_WHITE, FontQuad::ALIGN_CENTER | FontQuad::ALIGN_LINE_BOTTOM, disabledHint);
    }
}

bool mousePressed() { return theJov->input != nullptr && theJov->input->isMouseButtonPressed(); }

Context* currentScreen() { return theJov->currentContext; }

void renderScreenBelow(Context* screen) {
    // The lower screen is only drawn and not ticked from here.
    if (screen->prev != nullptr) static_cast<Context*>(screen->prev)->renderContext();
}

}  // namespace menulook
