/*
 * Fills a canvas of full height row by row and records a region for each cell; the picture is
 * cropped from it at the end.
 */
#include "FontSheet.h"

#include <algorithm>

FontSheet::FontSheet(int w, int h) : width(w), maxHeight(h), canvas(w, h) {
    // Transparent white, so that filtering at a glyph's edge fades its alpha, not its colour.
    for (std::size_t i = 0; i < canvas.pixels.size(); i += 4)
        canvas.pixels[i] = canvas.pixels[i + 1] = canvas.pixels[i + 2] = 255;
}

bool FontSheet::add(const GlyphCell& cell) {
    // Work on copies, so a refused cell leaves the pen where it was.
    int x = penX;
    int y = penY;
    int rowH = rowHeight;
    if (x + cell.width + 1 > width) {  // next row
        x = 1;
        y += rowH + 1;
        rowH = 0;
    }
    // Tested again after the wrap, since a cell may be too wide even for an empty row.
    if (x + cell.width + 1 > width || y + cell.height + 1 > maxHeight) return false;

    for (int cy = 0; cy < cell.height; ++cy)
        for (int cx = 0; cx < cell.width; ++cx)
            canvas.at(x + cx, y + cy)[3] = cell.coverage[static_cast<std::size_t>(cy) * cell.width + cx];

    Region region;
    region.left = x;
    region.top = y;
    region.width = cell.width;
    region.height = cell.height;
    regions.push_back(region);

    penX = x + cell.width + 1;
    penY = y;
    rowHeight = std::max(rowH, cell.height);
    return true;
}

RgbaImage FontSheet::image() const {
    // One row of 14-pixel cells uses 1 + 14 + 1 = 16 rows; a second such row makes 31, so the
    // height doubles to 32.
    const int used = penY + rowHeight + 1;
    int height = 16;
    while (height < used) height *= 2;
    // The cap keeps the copy below inside the canvas.
    height = std::min(height, maxHeight);
    RgbaImage out(width, height);
    std::copy(canvas.pixels.begin(), canvas.pixels.begin() + static_cast<std::ptrdiff_t>(out.pixels.size()),
              out.pixels.begin());
    return out;
}
