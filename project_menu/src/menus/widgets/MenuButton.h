#pragma once
// The push button: a click raises its clicked flag for the screen's poll.
// With a question it asks Yes/No in a dialog first and fires only after
// "Yes", in the first frame its screen is on top again.
#include <cstdint>

#include "MenuItem.h"

class MenuButton : public MenuItem {
public:
    MenuButton(float x, float y, float z, const JString& caption, const JString& hint);
    ~MenuButton() override;

    void tick(double t, double dt) override;

    JString questionTitle;
    JString questionText;
    // The dialog's answer: -1 none, 0 "Yes", 1 "No".
    std::int32_t answer = -1;
};
