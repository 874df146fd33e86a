#pragma once
// A text wrapped into lines (its children, top to bottom) no wider than a
// number of pixels in a quad font; "|" forces a break. Nothing is drawn: the
// user walks the lines and their phrases and places them.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"

class FontQuad;

class TextParagraph : public JovBase {
public:
    TextParagraph(JString text, FontQuad* font, int maxWidth);
    ~TextParagraph() override;

    std::int32_t width = 0;  // the widest line
};
