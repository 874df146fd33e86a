/*
 * Wraps text greedily: each pass of the outer loop extends a line break by break while it still
 * fits, adds it as a TextLine and erases it together with its break character.
 */
#include "TextParagraph.h"

#include <algorithm>

#include "FontQuad.h"
#include "TextLine.h"

TextParagraph::TextParagraph(JString text, FontQuad* font, int maxWidth) {
    if (text.empty()) return;
    // The appended space ends the last line like any other break.
    text += ' ';
    while (!text.empty()) {
        std::size_t length = 0;
        // The last space at which the line still fitted; -1 before there is one.
        long prev = -1;
        for (;;) {
            const std::size_t from = static_cast<std::size_t>(prev + 1);
            const std::size_t bar = text.find('|', from);
            const std::size_t space = text.find(' ', from);
            const std::size_t cand = (bar != JString::npos && bar < space) ? bar : space;
            if (cand == JString::npos) {
                // Everything left fits, so only the appended space is cut off: "ab cd " has size 6
                // and gives length 5.
                length = text.size() - 1;
                break;
            }
            if (font->getTextSizeWithMarkup(text.substr(0, cand)).width > maxWidth) {
                // A first word wider than the limit stands alone.
                length = prev > 0 ? static_cast<std::size_t>(prev) : cand;
                break;
            }
            if (text[cand] == '|') {
                length = cand;
                break;
            }
            prev = static_cast<long>(cand);
        }
        addTail(new TextLine(text.substr(0, length), font));
        text.erase(0, length + 1);
    }
    for (BasicLink* node = head; node != nullptr; node = node->next)
        width = std::max(width, static_cast<TextLine*>(node)->width);
}

TextParagraph::~TextParagraph() = default;
