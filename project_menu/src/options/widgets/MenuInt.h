#pragma once
// A whole number edited in place: clicks on the arrows at either end step it
// and hold it within its range, without wrapping. It writes the creator's
// variable in the frame of the click. The base of the choice, the volume bar
// and the country chooser.
#include <cstdint>

#include "MenuItem.h"

class MenuInt : public MenuItem {
public:
    // Arrow hit circles: centred this far inside each end, this wide.
    static constexpr float ARROW_CENTRE_INSET = 24.0f;
    static constexpr float ARROW_REACH = 26.0f;
    // Where the arrow symbols are drawn, inside each end.
    static constexpr float ARROW_DRAW_INSET = 15.0f;
    static constexpr char SYMBOL_LEFT = 7;
    static constexpr char SYMBOL_RIGHT = 8;

    // The bound value is left as it is until the first click clamps it.
    MenuInt(float x, float y, float z, const JString& caption, const JString& hint, std::int32_t* value,
            std::int32_t min, std::int32_t max, std::int32_t step);
    ~MenuInt() override;

    void tick(double t, double dt) override;
    void render() override;
    void renderValue(V3 position) override;

    // What a click with the pointer at the world point does to the value:
    // a step down or up for each arrow it is over, then the clamp.
    void stepAt(V3 pointer);
    // The value held within min..max: the form lookups by value use.
    std::int32_t clampedValue() const;

    std::int32_t* pValue;  // not owned
    std::int32_t minValue;
    std::int32_t maxValue;
    std::int32_t step;

protected:
    // A text in the value form every widget of the family shares.
    void drawValue(V3 position, const JString& text);
};
