#pragma once
// The Back, OK or Done button: a click closes the screen it stands on.
#include "MenuButton.h"

class MenuButtonQuit : public MenuButton {
public:
    using MenuButton::MenuButton;
    ~MenuButtonQuit() override;

    void onClick() override;
};
