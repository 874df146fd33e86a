/*
 * Draws a themed widget as a stretched frame, then the hint, the caption and the children. The
 * theme supplies the metrics and, through setStyle, calls back into setSkin, which builds the
 * three looks with the margins the item holds at that moment. The metrics are therefore copied
 * first, the style is applied second and sizeLooks fits the frames last. tick keeps the hover
 * state and text colour that render uses.
 */
#include "GUIitem.h"

#include <algorithm>

#include "ErrorManager.h"
#include "FontQuad.h"
#include "GUItheme.h"
#include "Global.h"
#include "MenuLook.h"
#include "Quad.h"
#include "StretchSkin.h"
#include "Texture.h"

namespace {
constexpr double FADE_RATE = 4.0;
// An outside caption is never cut.
constexpr int UNLIMITED_WIDTH = 9999;
}  // namespace

GUIitem::GUIitem(GUItheme* theme_, std::int32_t style) : theme(theme_) {
    copyThemeMetrics();
    bHasInvXform = 1;
    theme->setStyle(this, style);
    sizeLooks();
}

GUIitem::~GUIitem() {
    // pSkin may point at one of the looks, so it is cleared before they are deleted and the base
    // destructor never sees a dangling pointer.
    pSkin = nullptr;
    deleteLooks();
}

void GUIitem::copyThemeMetrics() {
    inset = theme->inset;
    marginLeft = theme->marginLeft;
    marginTop = theme->marginTop;
    marginBottom = theme->marginBottom;
    marginRight = theme->marginRight;
    font = theme->font;
}

void GUIitem::deleteLooks() {
    for (StretchSkin*& look : looks) {
        delete look;
        look = nullptr;
    }
}

void GUIitem::sizeLooks() {
    // A style without a picture can leave the item with no looks; setSkin creates all three
    // together, so testing one is enough.
    if (looks[LOOK_NORMAL] == nullptr) return;
    // The inset is added on both sides: a width of 100 with an inset of 2 gives a frame 104 wide.
    for (StretchSkin* look : looks) look->setSize(float(width + 2 * inset), float(height + 2 * inset));
    updateVisuals();
}

void GUIitem::setTexts(const JString& newCaption, const JString& newHint, const JString& newDisabledHint) {
    caption = newCaption;
    hint = newHint;
    disabledHint = newDisabledHint;
}

void GUIitem::setSize(std::int32_t newWidth, std::int32_t newHeight) {
    width = newWidth;
    height = newHeight;
    sizeLooks();
}

void GUIitem::setStyle(std::int32_t style) {
    // Starts again from the theme's values, because the previous style may have changed the item's
    // inset or margins.
    copyThemeMetrics();
    theme->setStyle(this, style);
    sizeLooks();
}

void GUIitem::setSkin(Texture* image) {
    JOV_ASSERT(image != nullptr && image->skins.size() >= LOOK_COUNT);
    if (pSkin != nullptr) pSkin = nullptr;
    deleteLooks();
    for (int i = 0; i < LOOK_COUNT; ++i) {
        Quad* source = dynamic_cast<Quad*>(image->skins[size_t(i)]);
        JOV_ASSERT(source != nullptr);
        looks[i] = new StretchSkin(source);
        looks[i]->setBorders(marginLeft, marginTop, marginBottom, marginRight);
    }
}

void GUIitem::addChild(JovBase* child) {
    addTail(child);
    // Gives the new child the item's transform at once instead of at the next update.
    updateVisuals();
}

void GUIitem::tick(double t, double dt) {
    JovBase::tick(t, dt);
    bHover = isHovered();
    // At 4 per second a full fade takes a quarter of a second; a step of 0.1 s moves it by 0.4,
    // and the clamp keeps it from 0 to 1.
    hoverFade = std::clamp(hoverFade + (bHover ? FADE_RATE : -FADE_RATE) * dt, 0.0, 1.0);
    textColor = isDisabled(this) ? colorDisabled : JColor(colorNormal, colorHover, float(hoverFade));
}

void GUIitem::updateVisuals() {
    Renderable::updateVisuals();
    for (BasicLink* node = head; node != nullptr; node = node->next) {
        if (!node->isLive()) continue;
        if (Renderable* child = dynamic_cast<Renderable*>(static_cast<JovBase*>(node))) child->setPostXform(xform);
    }
}

void GUIitem::render() {
    if (bHidden) return;
    const bool disabled = isDisabled(this);
    StretchSkin* look = disabled ? looks[LOOK_DISABLED] : hasFocus() ? looks[LOOK_FOCUSED] : looks[LOOK_NORMAL];
    // The visuals are refreshed here just when the look changes, for instance when the item gains
    // focus or after setSkin has cleared pSkin.
    if (look != pSkin) {
        pSkin = look;
        updateVisuals();
    }
    Renderable::render();
    if (bHover) drawHint();
    drawCaption();
    JovBase::render();
}

void GUIitem::drawHint() { menulook::drawHint(hint, disabledHint, isDisabled(this)); }

void GUIitem::drawCaption() {
    if (caption.empty()) return;
    const float g = float(theme->captionGap);
    const float sw = pSkin != nullptr ? pSkin->width : 0.0f;
    const float sh = pSkin != nullptr ? pSkin->height : 0.0f;
    CaptionPlacement placement;
    if (!placeCaption(captionLocation, sw / 2.0f, sh / 2.0f, g, placement)) JOV_FATAL("Invalid caption location.");
    // An inside caption is cut to the content width less a gap at each side: width 100 with gap 3
    // leaves 94.
    const int maxWidth = placement.inside ? width - 2 * theme->captionGap : UNLIMITED_WIDTH;
    // A temporary renderable carries the text colour and puts the caption's offset inside the
    // item's own transform.
    Renderable frame;
    frame.color = textColor;
    frame.setPostXform(xform);
    frame.setSkinAndXform(nullptr, &placement.offset, nullptr, nullptr);
    font->drawTextEllipsis(&frame, placement.flags, caption, maxWidth);
}
