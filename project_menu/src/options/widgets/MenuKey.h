#pragma once
// Shows the key bound to one game control and rebinds it: the first key,
// joystick button or mouse button that goes down while the pointer rests on
// it becomes the binding. The keys the program takes for itself are never
// taken: Escape (the screen stack's), F9 (the screenshot) and F4 with Alt
// (the window's close). A modifier binds once let go alone, so that one
// held for a combination (Alt for Alt+F4, Ctrl+Alt+B) or taken with the
// window's focus (the desktop's Alt+Tab) binds nothing. It takes no click.
#include <cstdint>

#include "MenuItem.h"

class Config;
class JovInput;

class MenuKey : public MenuItem {
public:
    static constexpr std::int32_t KEY_ESCAPE = 1;

    MenuKey(float x, float y, float z, const JString& caption, const JString& hint, std::int32_t* keyCode);
    ~MenuKey() override;

    void tick(double t, double dt) override;
    void renderValue(V3 position) override;
    // Leaving the window's focus ends a modifier's press there.
    void onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode) override;

    // Binds the code to the item's field. First every key code of the record
    // that holds it (both players' controls and the extra key) is unbound, so
    // that one key never drives two controls.
    void bind(Config& config, std::int32_t code);

    std::int32_t* pValue;  // not owned: a key code of the settings record

private:
    // Whether the program takes the code, pressed now, for itself.
    static bool isProgramKey(const JovInput& input, std::int32_t code);

    // The modifier pressed over the item and held since with no other key:
    // bound when let go, 0 when none.
    std::int32_t heldModifier = 0;
};
