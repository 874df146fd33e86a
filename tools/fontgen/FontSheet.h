#pragma once
#include <string>
#include <vector>

#include "GlyphRasterizer.h"
#include "RegionFile.h"
#include "RgbaImage.h"

// Packs glyph cells, in symbol order, into one font texture: rows from the
// top left, a transparent pixel between neighbours so that filtering never
// pulls in a neighbour's ink. Glyphs are white; coverage goes to alpha.
class FontSheet {
public:
    explicit FontSheet(int width, int maxHeight);

    // False when the cell no longer fits; the sheet is then left unchanged.
    bool add(const GlyphCell& cell);
    std::size_t count() const { return regions.size(); }

    // The picture, cut to the smallest power-of-two height that holds every row.
    RgbaImage image() const;
    const std::vector<Region>& regionList() const { return regions; }

private:
    int width;
    int maxHeight;
    int penX = 1;
    int penY = 1;
    int rowHeight = 0;
    RgbaImage canvas;
    std::vector<Region> regions;
};
