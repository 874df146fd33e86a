#pragma once
// The link button: a click stores its address for the exit hook and ends
// the program; the desktop opens the address once the program has quit.
#include "MenuButton.h"

class MenuButtonURL : public MenuButton {
public:
    using MenuButton::MenuButton;
    ~MenuButtonURL() override;

    void onClick() override;

    // A web address or the local help page; empty opens nothing.
    JString address;
};
