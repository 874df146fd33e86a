/*
 * Assembles the credits screen in its constructor and leaves the running to the base class: flags
 * and lifetime decide how it ends, and the children added do the drawing.
 */
#include "ContextCredits.h"

#include "ContextPre.h"
#include "ContextScroller.h"
#include "FontQuad.h"
#include "GameInfo.h"
#include "Global.h"
#include "MenuLook.h"
#include "RenderableText.h"

namespace {
constexpr double LIFETIME = 60.0;
}

ContextCredits::ContextCredits() {
    bDeleteWhenFinished = true;
    bCloseOnKey = true;
    lifetime = LIFETIME;
    pPreLayer = pGlobal->contextPre;

    // The same in every language.
    const JString version = JString(GAME_NAME) + " v" + GAME_VERSION;
    RenderableText* versionText =
        new RenderableText(menulook::halfViewWidth() - 4.0f, -menulook::halfViewHeight() + 2.0f, 0.0f, version,
                           pGlobal->fontTiny, JColor(0, 128, 255, 255));
    // Anchored by its right end, so a longer version text grows leftwards instead of leaving the
    // view.
    versionText->alignment = FontQuad::ALIGN_RIGHT | FontQuad::ALIGN_LINE_BOTTOM;
    versionText->bShadow = false;
    addTail(versionText);

    pScroller = new ContextScroller();
    pScroller->addCredits();
    addTail(pScroller);
}

ContextCredits::~ContextCredits() = default;
