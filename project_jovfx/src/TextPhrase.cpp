/*
 * Measures its text once, in the constructor, so changing text later leaves width as it was.
 */
#include "TextPhrase.h"

#include "FontQuad.h"

const JColor TEXT_COLOR_DEFAULT(0, 0, 1, 0);

TextPhrase::TextPhrase(const JString& phraseText, FontQuad* font, JColor phraseColor)
    : text(phraseText), width(font->getTextSize(phraseText).width), color(phraseColor) {}

TextPhrase::~TextPhrase() = default;
