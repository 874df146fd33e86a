#pragma once
// One line of text cut into single-colour phrases (its children, left to
// right) at the colour markup: the byte 30 and "{RRGGBB}".
#include <cstdint>

#include "JString.h"
#include "JovBase.h"

class FontQuad;

class TextLine : public JovBase {
public:
    // Markup that cannot be read is fatal.
    TextLine(JString text, FontQuad* font);
    ~TextLine() override;

    std::int32_t width = 0;  // the sum of the phrases' widths
};
