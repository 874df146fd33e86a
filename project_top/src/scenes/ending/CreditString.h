#pragma once
// One line of the ending text: a language id and the font it is drawn
// with. It does not draw itself: the ending screen draws its lines where
// the scroll puts them.
#include "JString.h"
#include "QroBase.h"

class SpriteFont;

class CreditString : public QroBase {
public:
    // textId 0 is a blank line.
    CreditString(int textId, SpriteFont* font);
    ~CreditString() override;

    int textId;
    // Not owned.
    SpriteFont* pFont;
    // The line in the current language, looked up once: the language does
    // not change while the ending runs, and the screen draws every frame.
    JString text;
};
