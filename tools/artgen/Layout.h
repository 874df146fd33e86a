#pragma once
// Places the frames of a picture so that every frame has a transparent
// one-pixel gutter on each side: bilinear filtering of one frame never picks
// up texels of its neighbour.
#include "Picture.h"

#include <utility>
#include <vector>

struct Size {
    int width;
    int height;
};

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Region> regions;
};

// count frames of one size in a grid, at most maxWidth pixels wide.
Layout gridLayout(int count, int frameWidth, int frameHeight, int maxWidth = 640);

// Frames of mixed sizes on shelves, left to right, in the given order.
Layout shelfLayout(const std::vector<Size>& frames, int maxWidth = 640);
