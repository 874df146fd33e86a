#pragma once
// The framed theme: a picture of its own for every visible style, tabs with
// wider side borders, the small font.
#include "GUItheme.h"

class GUIthemeStandard : public GUItheme {
public:
    // Takes the small font from the application root.
    GUIthemeStandard();

    void setStyle(GUIitem* item, std::int32_t style) override;
};
