/*
 * Copies a string byte by byte, keeping printable bytes, picture bytes and complete symbol
 * escapes, and dropping the rest.
 */
#include "OutsideText.h"

#include "FontQuad.h"

namespace {

// The control bytes the quad font draws as pictures: 2 to 6, tab and line feed.
bool isPicture(unsigned char b) { return (b >= 2 && b <= 6) || b == 9 || b == 10; }

bool isPrintable(unsigned char b) { return b >= 0x20; }

}  // namespace

JString filterOutsideText(const char* text) {
    JString kept;
    if (text == nullptr) return kept;
    for (const char* at = text; *at != '\0'; ++at) {
        const unsigned char b = static_cast<unsigned char>(*at);
        if (b == FontQuad::SYMBOL_ESCAPE) {
            // When at[1] is the closing zero the first test fails, so at[2] beyond the end is not
            // read.
            if (isPrintable(static_cast<unsigned char>(at[1])) && isPrintable(static_cast<unsigned char>(at[2]))) {
                kept.append(at, 3);
                at += 2;
            }
            // Drops the escape byte alone; the bytes after it are judged by themselves.
            continue;
        }
        if (isPrintable(b) || isPicture(b)) kept += static_cast<char>(b);
    }
    return kept;
}
