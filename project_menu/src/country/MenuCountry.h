#pragma once
// The country chooser: a stepped number over the country list sorted by
// code, with a jump to the next code beginning with a typed letter while the
// mouse is over it. Each change writes the country's code and globe vector
// into the settings record.
#include <array>
#include <cstdint>

#include "CountryTable.h"
#include "MenuInt.h"

class MenuCountry : public MenuInt {
public:
    static constexpr int WIDTH = 384;

    // position: the chosen place in the sorted list, 0 to 240.
    MenuCountry(float x, float y, float z, const JString& caption, const JString& hint, std::int32_t* position);
    ~MenuCountry() override;

    void tick(double t, double dt) override;
    void renderValue(V3 position) override;

    // The table entry at the current position (entry 0 outside the list).
    int currentEntry() const;

private:
    std::array<std::int32_t, CountryTable::COUNT> order;
};
