#pragma once
// A volume as a bar of marks, one a unit. Every click on it applies the whole
// settings record, so a change is heard while the page is still open.
#include "MenuInt.h"

class MenuVolume : public MenuInt {
public:
    // The first mark stands this far left of the centre, the next ones a
    // step to the right each.
    static constexpr float FIRST_MARK = -60.0f;
    static constexpr float MARK_STEP = 5.0f;

    MenuVolume(float x, float y, float z, const JString& caption, const JString& hint, std::int32_t* value,
               std::int32_t min, std::int32_t max);
    ~MenuVolume() override;

    void renderValue(V3 position) override;
    void onClick() override;

    // Marks drawn: the value, none below 0 and no more than max, so that a
    // stored value out of range cannot make the bar run on.
    std::int32_t markCount() const;
};
