#pragma once
// The game's main menu. Starting a game belongs here; until the game
// controller exists the menu has no Start button and this adds nothing.
#include "ContextMain.h"

class MyContextMain : public ContextMain {
public:
    MyContextMain();
    ~MyContextMain() override;
};
