#pragma once
// The looks of the themed widgets: nine-slice frames in the blue-glass style
// of the menu widgets, each in three states.
#include "DrawKit.h"

enum class ThemeLook {
    Generic,         // a plain rounded frame
    ThickFrame,      // a broad raised bevel
    ThinFrame,       // a single line
    Groove,          // an etched line round open content
    BevelInner,      // a sunken panel
    EditBox,         // a sunken text field
    Button,          // a raised button inside an etched groove
    ButtonNoGroove,  // the same button without the groove
    Tab,             // a tab behind its page, open at the bottom
    TabSelected,     // the tab in front, joined to its page
    Minimal,         // the minimal theme's one flat look
};

// Region order of every theme picture.
enum class ThemeState { Disabled = 0, Normal = 1, Focused = 2 };

// Draws one look filling w x h. Everything between the borders is the same
// along x, so stretching the frame wider never smears a detail; corners stay
// inside `border` pixels.
void drawThemeLook(cairo_t* cr, ThemeLook look, ThemeState state, double w, double h, double border);
