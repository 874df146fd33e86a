/*
 * Stacks text rows downward under pLines and then moves them all up together. addTitle and addLine
 * place a row at nextLineY and then lower that value for the next; every tick shifts the rows and
 * derives their opacity from their height in the visible area. Fonts come from pGlobal and must be
 * loaded before a row is added. nextLineY does not follow the movement, so rows added once
 * scrolling has begun stand further from the earlier ones.
 */
#include "ContextScroller.h"

#include "Camera.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Language.h"
#include "RenderableText.h"

namespace {
constexpr double LINE_SPACING = 1.15;
// Rows fade out over the last 50 units below the top edge, and in from 40
// to 100 units above the bottom edge; they go once 64 units above the top.
constexpr float TOP_FADE = 50.0f;
constexpr float BOTTOM_HIDDEN = 40.0f;
constexpr float BOTTOM_FADE = 60.0f;
constexpr float DELETE_MARGIN = 64.0f;

const JColor WHITE(255, 255, 255, 255);

float clamp01(float f) { return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

int fovHeight() { return theJov->graphics != nullptr ? theJov->graphics->fovHeight : 480; }
}  // namespace

ContextScroller::ContextScroller() {
    bDeleteWhenFinished = true;
    // The first row starts on the bottom edge, -240 in a 480-high view, where it is still fully
    // faded.
    nextLineY = float(-(fovHeight() / 2));
    pLines = new JovBase();
    addTail(pLines);
}

ContextScroller::~ContextScroller() = default;

void ContextScroller::advance(const FontQuad* font) {
    nextLineY = float(double(nextLineY) - LINE_SPACING * font->lineHeight);
}

void ContextScroller::addTitle(JString text) {
    RenderableText* row = new RenderableText(0.0f, nextLineY, 0.0f, text, pGlobal->fontLarge, WHITE);
    row->bShadow = false;
    pLines->addTail(row);
    advance(pGlobal->fontLarge);
}

void ContextScroller::placeLine(JString left, JString right, float yOffset, JColor color) {
    FontQuad* font = pGlobal->fontMedium;
    const float y = nextLineY + yOffset;
    RenderableText* row = nullptr;
    if (right.empty()) {
        row = new RenderableText(0.0f, y, 0.0f, left, font, color);
        if (!left.empty()) row->alignment = FontQuad::ALIGN_CENTER;
    } else {
        // The row starts left of centre by the width of the left text and three spaces, so the
        // six-space gap straddles the centre line. If those measure 90 units, the row starts at
        // -90 and the right text begins three spaces past 0.
        const float x = -float(font->getTextSize(left + "   ").width);
        row = new RenderableText(x, y, 0.0f, left + "      " + right, font, color);
        row->alignment = FontQuad::ALIGN_LEFT;
    }
    row->bShadow = false;
    pLines->addTail(row);
}

void ContextScroller::addLine(JString left, JString right) {
    placeLine(left, right, 0.0f, WHITE);
    advance(pGlobal->fontMedium);
}

void ContextScroller::addCredits() {
    const Language* language = theJov->language;
    auto text = [language](Language::StringsEnum id) { return JString(language->getText(id)); };
    addTitle(text(Language::PLUMORA));
    addLine(text(Language::DUNMERE), "");
    addLine("", "");
    addLine(text(Language::COPYRIGHT), "");
    addLine("", "");
    // The single space makes the right side non-empty, which selects the two-column placement
    // instead of centring.
    addLine(text(Language::CREDITS1A1), " ");
    addLine(text(Language::CREDITS1A2), " ");
    addLine(text(Language::CREDITS1A3), text(Language::CREDITS1B));
    addLine(text(Language::CREDITS2A), text(Language::CREDITS2B1));
    addLine("", text(Language::CREDITS2B2));
    addLine("", text(Language::CREDITS2B3));
    addLine(text(Language::CREDITS3A), text(Language::CREDITS3B));
}

void ContextScroller::tickContents(double t, double dtStep) {
    Context::tickContents(t, dtStep);
    const ViewRect view = pCamera->getVisibleRect(0.0f);
    const V3 step = velocity * float(dtStep);
    for (BasicLink* node = pLines->head; node != nullptr; node = node->next) {
        if (!node->isLive()) continue;
        RenderableText* row = static_cast<RenderableText*>(node);
        row->position = row->position + step;
        row->updateVisuals();
        const float y = row->position.y;
        float fraction = 1.0f;
        if (y > view.top - TOP_FADE) {
            fraction = clamp01((view.top - y) / TOP_FADE);
        } else if (y < view.bottom + BOTTOM_HIDDEN + BOTTOM_FADE) {
            // With the bottom edge at -240, a row at -170 is halfway through the band from -200 to
            // -140 and gets alpha 127.
            fraction = clamp01((y - (view.bottom + BOTTOM_HIDDEN)) / BOTTOM_FADE);
        }
        const int alpha = int(fraction * 255.0f);
        row->color.alpha = std::uint8_t(alpha);
        row->bHidden = alpha == 0 ? 1 : 0;
        // The row is only marked, since deleting it here would break the walk through next.
        if (y - DELETE_MARGIN > view.top) row->bDeletePending = 1;
    }
}
