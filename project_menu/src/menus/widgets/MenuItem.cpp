/*
 * Keeps the state of a widget and draws it. tick turns the pointer's place into hover, fade and
 * text colour, and render then draws from these. The item itself is the normal bar and
 * highlightLayer a second one over it, so skins and widths are set on both together. tick here
 * does not call onClick: a subclass tests isClickedNow and calls it, which raises the flag that
 * wasClicked hands to the screen.
 */
#include "MenuItem.h"

#include <algorithm>

#include "Context.h"
#include "ErrorManager.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "MenuLook.h"
#include "Quad.h"
#include "ResourceManager.h"
#include "StretchSkin.h"
#include "Texture.h"

namespace {

bool textShadows() { return theJov->graphics != nullptr && theJov->graphics->bTextShadows; }

Quad* frameOf(Texture* image, size_t frame) {
    // setSkins asks for frames 0 and 1, so a widget image needs at least two frames and both must
    // be quads.
    JOV_ASSERT(image != nullptr && frame < image->skins.size());
    Quad* quad = dynamic_cast<Quad*>(image->skins[frame]);
    JOV_ASSERT(quad != nullptr);
    return quad;
}

void installStretchSkin(Renderable& layer, Quad* source, int left, int top, int bottom, int right) {
    StretchSkin* skin = new StretchSkin(source);
    skin->setBorders(left, top, bottom, right);
    // The old skin has to go before its pointer is replaced. Its size goes with it, so a caller
    // that wants a certain width calls setWidth afterwards.
    if (layer.pSkin != nullptr) layer.deleteSkin();
    layer.setSkinAndXform(skin, nullptr, nullptr, nullptr);
    layer.bOwnsSkin = 1;
}

}  // namespace

MenuItem::MenuItem(float x, float y, float z, const JString& caption_, const JString& hint_)
    : caption(caption_),
      colorNormal(menulook::COLOR_NORMAL),
      colorHover(menulook::COLOR_HOVER),
      colorDisabled(menulook::COLOR_DIMMED),
      hint(hint_) {
    pFont = pGlobal->fontMedium;
    bHasInvXform = 1;
    const V3 at(x, y, z);
    setSkinAndXform(nullptr, &at, nullptr, nullptr);
    highlightLayer.setSkinAndXform(nullptr, &at, nullptr, nullptr);
    setSkins(static_cast<Texture*>(theJov->resourceManager->find("gui-game-editbox", true)), 25, 0, 0, 25);
    setWidth(DEFAULT_WIDTH);
}

MenuItem::~MenuItem() = default;

void MenuItem::setSkins(Texture* image, int left, int top, int bottom, int right) {
    installStretchSkin(*this, frameOf(image, 0), left, top, bottom, right);
    installStretchSkin(highlightLayer, frameOf(image, 1), left, top, bottom, right);
}

void MenuItem::setWidth(int newWidth) {
    for (Renderable* layer : {static_cast<Renderable*>(this), &highlightLayer}) {
        // The cast is unchecked and relies on setSkins having given both layers a StretchSkin, so
        // setSkins must come before setWidth.
        static_cast<StretchSkin*>(layer->pSkin)->setSize(float(newWidth), -1.0f);
        layer->updateVisuals();
    }
}

float MenuItem::width() const { return pSkin->width; }

float MenuItem::height() const { return pSkin->height; }

bool MenuItem::wasClicked() {
    // The flag is cleared by reading it, so a second reader in the same frame gets false.
    const bool clicked = bClicked;
    bClicked = false;
    return clicked;
}

// bHover is the value from the last MenuItem::tick, so a subclass calls the base tick before this
// test.
bool MenuItem::isClickedNow() const { return bHover && !bDisabled && menulook::mousePressed(); }

void MenuItem::tick(double t, double dt) {
    Renderable::tick(t, dt);
    const Context* screen = menulook::currentScreen();
    bHover = screen != nullptr && isPointInside(screen->mouseWorld);
    // The step follows the frame time: at 0.05 s a frame the fade moves by 0.2 and is full after
    // five frames. The clamp below cuts off any overshoot.
    hoverFade += bHover ? FADE_RATE * dt : -FADE_RATE * dt;
    hoverFade = std::clamp(hoverFade, 0.0, 1.0);
    // A disabled item takes its colour at once, although hoverFade goes on moving underneath.
    textColor = bDisabled ? colorDisabled : JColor(colorNormal, colorHover, float(hoverFade));
}

void MenuItem::onClick() {
    bClicked = true;
    menulook::playSound("mouseClick");
}

void MenuItem::renderValue(V3 /*position*/) {}

void MenuItem::render() {
    if (bHidden) return;
    if (textShadows()) {
        // The shadow is a temporary object that borrows this item's skin for one draw, 2 units
        // lower and in translucent black. It has to be drawn before the bar to lie behind it.
        Renderable shadow;
        const V3 at = local2world(V3(0.0f, 0.0f, 0.0f)) + V3(0.0f, -2.0f, 0.0f);
        shadow.setSkinAndXform(pSkin, &at, &rotation, &scale);
        shadow.color = JColor(0, 0, 0, 64);
        shadow.render();
    }
    Renderable::render();
    if (!bDisabled && hoverFade > 0.0) {
        // Only the scale is passed on at each draw. The layer got its position in the constructor,
        // so code that moves an item must move highlightLayer too.
        highlightLayer.setSkinAndXform(nullptr, nullptr, nullptr, &scale);
        // A fade of 0.5 gives an alpha of 127, as the fraction is cut off.
        highlightLayer.color = JColor(255, 255, 255, std::uint8_t(std::clamp(int(hoverFade * 255.0), 0, 255)));
        highlightLayer.render();
    }
    renderValue(position);
    if (bHover) drawHint();
    if (captionLocation != CAPTION_LEFT && captionLocation != CAPTION_CENTRE && captionLocation != CAPTION_RIGHT &&
        captionLocation != CAPTION_ABOVE) {
        JOV_FATAL("Invalid caption location.");
    }
    drawCaption();
}

void MenuItem::drawHint() { menulook::drawHint(hint, disabledHint, bDisabled != 0); }

void MenuItem::drawCaption() {
    // render lets only the four places around the bar through.
    CaptionPlacement placement;
    placeCaption(captionLocation, width() / 2.0f, height() / 2.0f, 5.0f, placement);
    // The offset is in the bar's own axes, so it goes through local2world to follow the item's
    // position, rotation and scale. A disabled item's caption is drawn without a shadow.
    drawText(local2world(placement.offset), textColor, placement.flags, caption, bDisabled);
}

void MenuItem::drawText(V3 worldPosition, JColor color, std::uint32_t flags, const JString& text, bool plain) {
    if (text.empty()) return;
    Renderable scratch;
    scratch.setSkinAndXform(nullptr, &worldPosition, &rotation, &scale);
    scratch.color = color;
    if (plain) {
        pFont->drawText(&scratch, flags, text);
    } else {
        pFont->drawTextShadowed(&scratch, flags, text, V3(0.0f, -2.0f, 0.0f), menulook::COLOR_TEXT_SHADOW);
    }
}
