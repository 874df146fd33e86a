#pragma once
// An on/off switch: a click anywhere on it flips the creator's bool, and a
// mark stands on it while it is on.
#include "MenuItem.h"

class MenuBool : public MenuItem {
public:
    static constexpr int DEFAULT_WIDTH = 50;
    static constexpr char SYMBOL_ON = 1;

    MenuBool(float x, float y, float z, const JString& caption, const JString& hint, bool* value);
    ~MenuBool() override;

    void tick(double t, double dt) override;
    void render() override;

    bool* pValue;  // not owned
};
