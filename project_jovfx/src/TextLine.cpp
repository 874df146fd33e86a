/*
 * Splits a line at its colour markup and adds up the phrase widths. A colour read from markup
 * holds for the segments that follow until the next markup.
 */
#include "TextLine.h"

#include <cstdio>

#include "ErrorManager.h"
#include "FontQuad.h"
#include "TextPhrase.h"

namespace {

// The colour of one markup: "{RRGGBB}" read as hexadecimal up to the first
// character that is not a digit; the value 1 means no chosen colour.
JColor readMarkup(const JString& markup) {
    unsigned int value = 0;
    // The conversion takes at most eight hex digits and stops at the closing brace: {FF8000} gives
    // red 255, green 128, blue 0.
    if (std::sscanf(markup.c_str(), "{%08x}", &value) != 1)
        JOV_FATAL(format("Couldn't extract markup from line '%s'", markup.c_str()));
    if (value == 1) return TEXT_COLOR_DEFAULT;
    return JColor(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value), 255);
}

}  // namespace

TextLine::TextLine(JString text, FontQuad* font) {
    JColor color = TEXT_COLOR_DEFAULT;
    JString segment;
    while (!text.empty()) {
        const bool marked = FontQuad::takeSegment(text, segment);
        // Markup at the start of the line or directly after other markup leaves an empty segment,
        // which gets no phrase.
        if (!segment.empty()) addTail(new TextPhrase(segment, font, color));
        if (marked) {
            if (text.size() < static_cast<std::size_t>(FontQuad::MARKUP_LENGTH))
                JOV_FATAL(format("Couldn't extract markup from line '%s'", text.c_str()));
            color = readMarkup(text.substr(0, FontQuad::MARKUP_LENGTH));
            text.erase(0, FontQuad::MARKUP_LENGTH);
        }
    }
    for (BasicLink* node = head; node != nullptr; node = node->next) width += static_cast<TextPhrase*>(node)->width;
}

TextLine::~TextLine() = default;
