#pragma once
// The rules of play: difficulty, shared lives, cheat keys. The game reads the
// fields itself when it needs them, so nothing is applied on leaving.
#include "OptionPage.h"

class ContextOptionsGameplay : public OptionPage {
public:
    ContextOptionsGameplay();
    ~ContextOptionsGameplay() override;
};
