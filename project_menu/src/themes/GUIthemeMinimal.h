#pragma once
// The plain theme: one look for every visible style, the tiny font.
#include "GUItheme.h"

class GUIthemeMinimal : public GUItheme {
public:
    // Takes the tiny font from the application root.
    GUIthemeMinimal();

    void setStyle(GUIitem* item, std::int32_t style) override;
};
