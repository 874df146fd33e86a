/*
 * Counts down a delay and then a showing time, drawing the line only during the second. It
 * replaces Sprite::process without calling it, so bHidden and the camera offset have no effect
 * here.
 */
#include "SpriteText.h"

#include "FontQuad.h"
#include "Jov.h"
#include "Language.h"
#include "SpriteFont.h"

namespace {

constexpr int CENTRED = FontQuad::ALIGN_CENTER;

}  // namespace

SpriteText::SpriteText(double px, double py, int id, SpriteFont* font, double delaySeconds, double durationSeconds)
    : Sprite(px, py, nullptr), textId(id), pFont(font), delay(delaySeconds), duration(durationSeconds) {}

SpriteText::~SpriteText() = default;

void SpriteText::process() {
    const double period = theJov->timer.period;
    // With a period of 0.02 a delay of 0.05 costs three silent frames; the overshoot is not taken
    // off duration.
    if (delay > 0.0) {
        delay -= period;
    } else if (duration > 0.0) {
        const JString shown =
            text.empty() ? JString(theJov->language->getText(static_cast<Language::StringsEnum>(textId))) : text;
        pFont->drawText(x, y, shown, CENTRED);
        duration -= period;
    }
}
