#pragma once
// One run of a text line in a single colour, with its width in a quad font.
#include <cstdint>

#include "JColor.h"
#include "JString.h"
#include "JovBase.h"

class FontQuad;

// The colour of a text that chose none: users draw it in their own default.
extern const JColor TEXT_COLOR_DEFAULT;

class TextPhrase : public JovBase {
public:
    TextPhrase(const JString& text, FontQuad* font, JColor color);
    ~TextPhrase() override;

    JString text;
    std::int32_t width = 0;
    JColor color;
};
