#pragma once
// A choice among texts: a stepped whole number shown as the text of the
// string id firstStringId + value. The ids for the values 0 to max are the
// creator's to keep valid.
#include "MenuInt.h"

class MenuEnum : public MenuInt {
public:
    MenuEnum(float x, float y, float z, const JString& caption, const JString& hint, std::int32_t* value,
             std::int32_t min, std::int32_t max, std::int32_t firstStringId);
    ~MenuEnum() override;

    void renderValue(V3 position) override;
    // The string id shown for the current value. A value read from a stored
    // record may lie outside the range: a value from 0 to max keeps its own
    // text (the ids run from value 0), any other shows its clamped value's.
    std::int32_t shownStringId() const;

    std::int32_t firstStringId;
};
