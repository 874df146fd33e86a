/*
 * Draws text through a FontQuad after moving game positions to the view's centred, y-up
 * coordinates.
 */
#include "SpriteFont.h"

#include "FontQuad.h"
#include "GameView.h"

SpriteFont::SpriteFont(FontQuad* font) : pFont(font) {}

SpriteFont::~SpriteFont() = default;

float SpriteFont::viewX(double x) { return static_cast<float>(static_cast<int>(x - GameView::get().width / 2)); }

// In a view 480 high, y 100.7 becomes 139.3 and is cut to 139.
float SpriteFont::viewY(double y) { return static_cast<float>(static_cast<int>(GameView::get().height / 2 - y)); }

void SpriteFont::drawText(double x, double y, const JString& text, int flags) {
    pFont->drawTextAt(V3(viewX(x), viewY(y), 0.0f), JColor(255, 255, 255, 255), static_cast<std::uint32_t>(flags),
                      text);
}
