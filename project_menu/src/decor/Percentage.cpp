/*
 * Draws a bar as an optional frame skin plus a separate fill quad whose right texture edge follows
 * the value. The constructor copies the fill region into a private quad, so setValue can cut that
 * copy while the shared region keeps the full extent to measure from. Changes to the bar's
 * transform reach the fill through updateVisuals.
 */
#include "Percentage.h"

#include "ErrorManager.h"
#include "Quad.h"
#include "Texture.h"

Percentage::Percentage(Texture* image, std::int32_t frameRegion, std::int32_t fillRegion_)
    : pImage(image), fillRegion(fillRegion_) {
    JOV_ASSERT(pImage != nullptr);
    JOV_ASSERT(fillRegion >= 0 && size_t(fillRegion) < pImage->skins.size());
    fillSource = dynamic_cast<const Quad*>(pImage->skins[size_t(fillRegion)]);
    JOV_ASSERT(fillSource != nullptr);
    if (frameRegion >= 0) {
        JOV_ASSERT(size_t(frameRegion) < pImage->skins.size());
        pSkin = pImage->skins[size_t(frameRegion)];
    }

    fillQuad = new Quad();
    fillQuad->pTexture = pImage;
    fillQuad->texLeft = fillSource->texLeft;
    fillQuad->texTop = fillSource->texTop;
    fillQuad->texRight = fillSource->texRight;
    fillQuad->texBottom = fillSource->texBottom;
    fillQuad->resetSize();
    fillQuad->setOrigin(4);
    fill.bOwnsSkin = 1;
    fill.setSkinAndXform(fillQuad, nullptr, nullptr, nullptr);
    const V3 start(-fillSource->width / 2.0f, 0.0f, 0.0f);
    fill.setSkinAndXform(nullptr, &start, nullptr, nullptr);
    setValue(0.0f);
}

Percentage::~Percentage() = default;

void Percentage::setValue(float newValue) {
    value = newValue;
    float fraction = newValue;
    // Written as a negated test so that NaN also becomes 0.
    if (!(fraction > 0.0f)) fraction = 0.0f;
    if (fraction > 1.0f) fraction = 1.0f;
    // With texture edges 0.25 and 0.75, a fraction of 0.5 puts the right edge at 0.5.
    fillQuad->texRight = fillSource->texLeft + fraction * (fillSource->texRight - fillSource->texLeft);
    fillQuad->resetSize();
    fillQuad->setOrigin(4);
    updateVisuals();
}

void Percentage::updateVisuals() {
    Renderable::updateVisuals();
    fill.setPostXform(xform);
}

void Percentage::render() {
    if (bHidden) return;
    Renderable::render();
    fill.color = color;
    fill.render();
}
