#pragma once
// Asks for a new profile's name over the frozen screen below: at most 15
// characters from a fixed set, a blinking cursor, OK or Return to accept.
// There is no way out but accepting a name of at least one character.
#include "ContextMenu.h"
#include "JString.h"

class MenuButton;
class RenderableText;

class ContextNewUser : public ContextMenu {
public:
    static constexpr int MAX_NAME_LENGTH = 15;
    static constexpr unsigned char CHAR_BACKSPACE = 8;
    static constexpr unsigned char CHAR_RETURN = 13;

    ContextNewUser();
    ~ContextNewUser() override;

    void tickContents(double t, double dt) override;
    void renderContents() override;

    // The space and the printable characters up to '}' but the backquote.
    static bool isAllowedNameChar(unsigned char c);
    // One typed character: Backspace removes, an allowed one is appended
    // while there is room; anything else changes nothing.
    void typeChar(unsigned char c);

    MenuButton* pOkButton = nullptr;
    RenderableText* pNameText = nullptr;
    JString typedName;
};
