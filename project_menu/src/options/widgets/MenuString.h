#pragma once
// A one-line text field bound to the creator's character buffer. Typing goes
// into it while the pointer rests on it; the text stands centred with a
// cursor that blinks four times a second. It takes no click.
#include <cstdint>

#include "MenuItem.h"

class MenuString : public MenuItem {
public:
    static constexpr unsigned char BACKSPACE = 8;
    // The cursor shows in the even eighths of a second.
    static constexpr double BLINKS_PER_SECOND = 8.0;

    // The buffer holds maxLength + 1 bytes and outlives the widget.
    MenuString(float x, float y, float z, const JString& caption, const JString& hint, char* buffer,
               std::int32_t maxLength);
    ~MenuString() override;

    void tick(double t, double dt) override;
    void renderValue(V3 position) override;
    // Called for every typed character but backspace, taken or not.
    virtual void onTextChanged();

    // One typed character: backspace removes the last one, a character of
    // the allowed set is appended while there is room, anything else is
    // dropped; onTextChanged follows every character but 0 and backspace.
    void type(unsigned char c);
    // Space, digits, letters and the ASCII punctuation but the grave accent
    // and the tilde.
    static JString defaultAllowedChars();

    JString allowedChars;
    JString text;
    std::int32_t maxLength;
    char* pBuffer;  // not owned
    bool bCursor = false;
};
