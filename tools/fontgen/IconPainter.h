#pragma once
#include "GlyphRasterizer.h"

// The picture glyphs that interface texts use as characters: 1 the on mark,
// 2 quit, 3 to 6 the arrows left, right, up and down, 7 and 8 the number
// widget's left and right arrows, 9 back and 10 next.
bool isIconSymbol(int symbol);

// Draws the icon for one of those symbols, or for any other byte without a
// character (a hollow box), in a cell of the font's height. The picture sits
// between the capital line and the baseline so it lines up with letters.
GlyphCell paintIcon(int symbol, int cellHeight, int capTop, int baseline);
