#pragma once
// One of the engine's quad fonts, drawing at game positions: (x, y) with the
// origin at the top left and y down, placed like Surface::draw places a
// frame, without the camera offset.
#include "JString.h"
#include "JovBase.h"

class FontQuad;

class SpriteFont : public JovBase {
public:
    // The font stays its owner's.
    explicit SpriteFont(FontQuad* font);
    ~SpriteFont() override;

    // flags are the font's: 0 left end at x, 4 centred on x, 8 right end at x.
    void drawText(double x, double y, const JString& text, int flags);

    // Where drawText puts the text in view coordinates: whole pixels,
    // truncated toward zero.
    static float viewX(double x);
    static float viewY(double y);

    FontQuad* pFont;
};
