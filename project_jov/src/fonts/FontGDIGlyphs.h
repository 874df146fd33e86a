#pragma once
// The built-in bitmap font of the debug text: 128 glyphs of 1 to 5 pixels
// wide and 9 rows high, rows 0 and 1 holding the descenders.
#include <cstdint>

constexpr int FONTGDI_GLYPH_ROWS = 9;

// Width in pixels of each glyph code 0-127.
extern const int32_t FONTGDI_WIDTHS[128];

// Glyph g is bytes 9g to 9g + 8, bottom row first (glBitmap's order).
extern const uint8_t FONTGDI_BITMAPS[128 * FONTGDI_GLYPH_ROWS];
