#pragma once
// The push button: a click raises its clicked flag for the screen's poll.
#include "MenuItem.h"

class MenuButton : public MenuItem {
public:
    MenuButton(float x, float y, float z, const JString& caption, const JString& hint);
    ~MenuButton() override;

    void tick(double t, double dt) override;
};
