#pragma once
// A region of a picture that was cut into sub-textures: a grid of Quad
// tiles, each on its own sub-texture, laid edge to edge and drawn as one
// figure. The tiles belong to their sub-textures' skin lists; the mosaic
// only points at them.
#include <cstdint>
#include <vector>

#include "Skin.h"

class Quad;

class QuadMosaic : public Skin {
public:
    QuadMosaic();
    ~QuadMosaic() override;

    void draw(Renderable* renderable) override;
    // count = columns x rows (a negative dimension counts as 0); tiles beyond
    // the count are dropped, new entries are null.
    void setGrid(int32_t columnCount, int32_t rowCount);
    // Size and vertices from the tiles, which must all be set.
    void updateGeometry();

    int32_t columns = 0;
    int32_t rows = 0;
    int32_t count = 0;
    // Row i, column j at i x columns + j, rows from the top.
    std::vector<Quad*> tiles;

private:
    // updateGeometry ran on the current grid: draw reads no unset tile.
    bool bLaidOut = false;
};
