/*
 * Edits its own string and copies it out to the creator's buffer. tick feeds the typed characters
 * through type, then writes the whole text back in each frame with the pointer on the enabled
 * field. The buffer is read just once, in the constructor, so a later change to it from outside is
 * overwritten.
 */
#include "MenuString.h"

#include <cmath>
#include <cstring>

#include "FontQuad.h"
#include "Jov.h"
#include "JovInput.h"

namespace {

// A negative length cast straight to std::size_t would become a huge limit.
std::size_t room(std::int32_t maxLength) { return maxLength > 0 ? std::size_t(maxLength) : 0; }

}  // namespace

JString MenuString::defaultAllowedChars() {
    JString chars;
    for (char c = '!'; c <= '}'; ++c) chars += c == '`' ? '\'' : c;
    chars += ' ';
    return chars;
}

MenuString::MenuString(float x, float y, float z, const JString& caption_, const JString& hint_, char* buffer,
                       std::int32_t maxLength_)
    : MenuItem(x, y, z, caption_, hint_),
      allowedChars(defaultAllowedChars()),
      // A buffer that holds more than fits is cut, so that copying the text
      // back never writes past its maxLength + 1 bytes.
      text(buffer, strnlen(buffer, room(maxLength_))),
      maxLength(maxLength_),
      pBuffer(buffer) {}

MenuString::~MenuString() = default;

void MenuString::onTextChanged() {}

void MenuString::type(unsigned char c) {
    if (c == 0) return;
    if (c == BACKSPACE) {
        if (!text.empty()) text.pop_back();
        return;
    }
    // The test below 128 comes before the cast, which could make a larger code negative.
    if (text.size() < room(maxLength) && c < 128 && allowedChars.find(char(c)) != JString::npos) text += char(c);
    onTextChanged();
}

void MenuString::tick(double t, double dt) {
    MenuItem::tick(t, dt);
    if (bDisabled || !bHover) {
        bCursor = false;
        return;
    }
    if (const JovInput* input = theJov->input) {
        for (const char c : input->getTypedText()) type(static_cast<unsigned char>(c));
    }
    std::memcpy(pBuffer, text.c_str(), text.size() + 1);
    // At t = 0.3 the product is 2.4, floored to an even 2, and the cursor shows; at 0.4 it is 3.2
    // and hidden.
    bCursor = static_cast<long long>(std::floor(t * BLINKS_PER_SECOND)) % 2 == 0;
}

void MenuString::renderValue(V3 at) {
    // Measured with the cursor, so the text stands still while it blinks.
    const int width = pFont->getTextSize(text + "_").width;
    const V3 start(at.x - float(width / 2), at.y, at.z);
    drawText(start, textColor, FontQuad::ALIGN_LEFT | FontQuad::ALIGN_CENTER_LINE, bCursor ? text + "_" : text, true);
}
