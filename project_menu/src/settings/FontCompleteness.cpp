#include "FontCompleteness.h"

#include "ErrorManager.h"
#include "FontQuad.h"
#include "Jov.h"
#include "Language.h"

namespace {

// English, French, German and Italian; Spanish is left out.
constexpr int CHECKED_LANGUAGES = 4;
constexpr std::uint16_t SPACE = 32;

}  // namespace

void verifyFontCompleteness(FontQuad* font) {
    const Language& language = *theJov->language;
    for (int l = 0; l < CHECKED_LANGUAGES; ++l) {
        for (int id = 0; id < Language::STRING_COUNT; ++id) {
            const JString text = language.texts[l * Language::STRING_COUNT + id];
            for (int pos = 0; pos < static_cast<int>(text.size()); ++pos) {
                const std::uint16_t symbol = font->decodeSymbol(text, pos);
                if (symbol == SPACE || symbol == FontQuad::MARKUP_MARKER) continue;
                // An escape beyond the table decodes to a symbol outside it: missing too.
                if (symbol < FontQuad::NUMSYMBOLS && font->symbolData[symbol].pQuad != nullptr) continue;
                JOV_FATAL(format("Font is missing character %c (0x%02x), needed for string %d-%d (%s).", symbol, symbol,
                                 l, id, text.c_str()));
            }
        }
    }
}
