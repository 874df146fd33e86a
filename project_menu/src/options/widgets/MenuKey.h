#pragma once
// Shows the key bound to one game control and rebinds it: the first key,
// joystick button or mouse button that goes down while the pointer rests on
// it becomes the binding. Escape is never taken. It takes no click.
#include <cstdint>

#include "MenuItem.h"

class Config;

class MenuKey : public MenuItem {
public:
    static constexpr std::int32_t KEY_ESCAPE = 1;

    MenuKey(float x, float y, float z, const JString& caption, const JString& hint, std::int32_t* keyCode);
    ~MenuKey() override;

    void tick(double t, double dt) override;
    void renderValue(V3 position) override;

    // Binds the code to the item's field. First every key code of the record
    // that holds it (both players' controls and the extra key) is unbound, so
    // that one key never drives two controls.
    void bind(Config& config, std::int32_t code);

    std::int32_t* pValue;  // not owned: a key code of the settings record
};
