#pragma once
// One line of the ending text: a language id and the font it is drawn
// with. It does not draw itself: the ending screen draws its lines where
// the scroll puts them.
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
};
