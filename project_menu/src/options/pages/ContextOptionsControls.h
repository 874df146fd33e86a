#pragma once
// The two controls pages: six key bindings each, for player 1 or player 2.
// Bindings are written into the record the moment a key is taken. Player 1's
// page also shows the fixed in-game menu key, opens player 2's page, and
// applies the record when it is left.
#include "OptionPage.h"

class MenuButton;

class ContextOptionsControls : public OptionPage {
public:
    ContextOptionsControls();
    ~ContextOptionsControls() override;

    void tickContents(double t, double dt) override;

    MenuButton* pPlayer2Button = nullptr;
};

class ContextOptionsControls2 : public OptionPage {
public:
    ContextOptionsControls2();
    ~ContextOptionsControls2() override;
};

// The six key items of a player (0 or 1) on a page, from "Move up" down.
void addKeyItems(OptionPage& page, int player);
