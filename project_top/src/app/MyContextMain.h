#pragma once
// The game's main menu: its Start button begins a game.
#include "ContextMain.h"

class MyContextMain : public ContextMain {
public:
    MyContextMain();
    ~MyContextMain() override;

    // A new game goes on the stack and waits for its players to join.
    void onButtonStart() override;
};
