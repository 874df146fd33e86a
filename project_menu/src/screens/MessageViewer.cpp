/*
 * Collects wrapped text rows in a queue and draws them with one shared fade. addMessage filters,
 * wraps and appends, drops the oldest rows beyond lineCount and restarts the clock; tick turns the
 * time since then into fade, and render uses that fade as it stands. Since fade begins at 0,
 * nothing is drawn before the first tick.
 */
#include "MessageViewer.h"

#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Logger.h"
#include "OutsideText.h"
#include "TextLine.h"
#include "TextParagraph.h"
#include "TextPhrase.h"

MessageViewer::MessageViewer() {
    const int viewWidth = theJov->graphics != nullptr ? theJov->graphics->fovWidth : 640;
    wrapWidth = viewWidth - 10;
    font = pGlobal->fontMedium;
    // Negative because the rows run downwards while y grows upwards.
    if (font != nullptr) lineStep = -float(font->lineHeight);
}

MessageViewer::~MessageViewer() = default;

void MessageViewer::addMessage(const JString& message) {
    const JString text = filterOutsideText(message.c_str());
    JOV_LOG("addMessage", "> %s", text.c_str());
    TextParagraph paragraph(text, font, wrapWidth);
    bool any = false;
    for (BasicLink* l = paragraph.head; l != nullptr; l = l->next) {
        const TextLine* line = static_cast<const TextLine*>(static_cast<JovBase*>(l));
        for (BasicLink* p = line->head; p != nullptr; p = p->next) {
            const TextPhrase* phrase = static_cast<const TextPhrase*>(static_cast<JovBase*>(p));
            lines.push_back(phrase->text);
            any = true;
        }
    }
    // An empty message is a blank line.
    if (!any) lines.emplace_back();
    while (int(lines.size()) > lineCount) lines.pop_front();
    latestTime = theJov->getFrameTime();
}

void MessageViewer::tick(double /*t*/, double /*dt*/) {
    if (displayTime <= 0.0) {
        fade = 1.0f;
        return;
    }
    // The last second is the fade: with a message at 100 and displayTime 5, fade is 1 until 104,
    // 0.75 at 104.25 and 0 from 105. With a displayTime below 1 the text starts partly faded.
    const double end = latestTime + displayTime;
    const double start = end - 1.0;
    const double x = (theJov->getFrameTime() - start) / (end - start);
    fade = x < 0.0 ? 1.0f : x <= 1.0 ? float(1.0 - x) : 0.0f;
}

void MessageViewer::render() {
    if (bHidden || fade <= 0.0f) return;
    const auto alpha = std::uint8_t(fade * float(color.alpha));
    const int n = int(lines.size());
    float y = position.y;
    // Three rows with a step of -10 start 20 higher, which leaves the newest at position.y.
    if (bGrowUpward) y -= float(n - 1) * lineStep;
    for (int i = 0; i < n; ++i) {
        JColor c(color.red, color.green, color.blue, alpha);
        if (bDimOlderLines && i < n - 1) {
            c.red = std::uint8_t(c.red * 0.5);
            c.green = std::uint8_t(c.green * 0.5);
            c.blue = std::uint8_t(c.blue * 0.5);
        }
        font->drawTextAt(V3(position.x, y, position.z), c, std::uint32_t(drawFlags), lines[size_t(i)]);
        y += lineStep;
    }
}
