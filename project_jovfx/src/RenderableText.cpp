/*
 * Draws one string whose alpha follows a clock. tick first uses up delay, then moves elapsed
 * towards duration and derives the alpha from the two, while render draws only between those
 * limits. setText rewinds the clock and startFadeOut pulls its end nearer.
 */
#include "RenderableText.h"

#include <algorithm>

#include "FontQuad.h"

RenderableText::RenderableText(float x, float y, float z, const JString& newText, FontQuad* font, JColor newColor)
    : pFont(font), text(newText) {
    position = V3(x, y, z);
    color = newColor;
    Renderable::updateVisuals();
}

RenderableText::~RenderableText() = default;

void RenderableText::setText(const JString& newText, double newDuration, double newDelay) {
    text = newText;
    duration = newDuration;
    delay = newDelay;
    elapsed = 0.0;
}

void RenderableText::startFadeOut() {
    if (text.empty()) return;
    // The minimum can only bring the end forward: with elapsed 2, fadeOut 0.5 and duration 10 it
    // becomes 2.5, while a fade already under way keeps its end.
    duration = std::min(duration, elapsed + fadeOut);
    delay = 0.0;
}

void RenderableText::tick(double /*t*/, double dt) {
    if (delay > 0.0) {
        delay -= dt;
        if (delay > 0.0) return;
    }
    if (duration > elapsed) {
        elapsed = std::min(duration, elapsed + dt);
        // Without fades the alpha stays as its owner set it.
        if (!(fadeIn > 0.0) && !(fadeOut > 0.0)) return;
        int alpha = 255;
        if (fadeIn > elapsed)
            alpha = static_cast<int>(static_cast<float>(elapsed / fadeIn) * 255.0f);
        else if (elapsed > duration - fadeOut)
            alpha = static_cast<int>(static_cast<float>((duration - elapsed) / fadeOut) * 255.0f);
        color.alpha = static_cast<std::uint8_t>(alpha);
    } else if (bDeleteWhenDone) {
        bDeletePending = 1;
    }
}

void RenderableText::render() {
    if (bHidden || delay > 0.0 || elapsed >= duration) return;
    if (bShadow) {
        // A quarter of the text's alpha: 255 gives 64.
        const JColor shadow(0, 0, 0, static_cast<std::uint8_t>(static_cast<int>(float(color.alpha) / 255.0f * 64.0f)));
        pFont->drawTextShadowed(this, static_cast<std::uint32_t>(alignment), text, V3(0.0f, -2.0f, 0.0f), shadow);
    } else {
        pFont->drawText(this, static_cast<std::uint32_t>(alignment), text);
    }
}
