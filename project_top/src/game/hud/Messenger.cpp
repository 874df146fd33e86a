/*
 * Draws one line of text until its time runs out; time also passes in the hidden phases of
 * blinking.
 */
#include "Messenger.h"

#include "FontQuad.h"
#include "Jov.h"
#include "SpriteFont.h"

Messenger::Messenger(SpriteFont* font, int y) : pFont(font), lineY(y) {}

Messenger::~Messenger() = default;

void Messenger::show(const JString& newText, double seconds, int period) {
    text = newText;
    timeLeft = seconds;
    blinkPeriod = period;
}

void Messenger::clear() { timeLeft = 0.0; }

void Messenger::process() {
    if (timeLeft <= 0.0) return;
    // With a period of 10, frames 0 to 9 show the text and 10 to 19 hide it.
    const bool hidden = blinkPeriod != 0 && (theJov->frameCount / blinkPeriod) % 2 != 0;
    if (!hidden) pFont->drawText(320, lineY, text, FontQuad::ALIGN_CENTER);
    timeLeft -= theJov->timer.period;
}
