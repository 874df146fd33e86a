#pragma once
// The texture-region file and the geometry of a split picture, apart from
// OpenGL so that both can be checked on their own.
//
// A picture's regions (its skins) are described by an ini file beside it,
// named like the picture with ".ini" appended, with sections "Skin 0" to
// "Skin N-1" (N the number of sections) holding left, top, width and height
// (required) and origin_adjust_x, origin_adjust_y (optional, 0), all in
// pixels of the full-size picture.
//
// A picture larger than its texture (and not to be halved) is cut into a
// grid of sub-textures of the texture's size; along a split axis each one
// carries step new pixels with a one-pixel border on either side.
#include <cstdint>
#include <vector>

#include "JString.h"
#include "Rect.h"

class MemoryIniFile;

struct TextureRegion {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t adjustX = 0;
    int32_t adjustY = 0;
};

// The regions in skin order. False, with the reason in error, when a section
// of the run is missing, lacks a required key, or describes a region that
// leaves the picture (a negative width or height mirrors the region; its span
// must still lie inside). Values that do not parse read as 0.
bool readTextureRegions(const MemoryIniFile& ini, int32_t pictureWidth, int32_t pictureHeight,
                        std::vector<TextureRegion>& regions, JString& error);

struct SplitLayout {
    // A picture of pictureWidth x pictureHeight on sub-textures of
    // textureWidth x textureHeight (at least 3 x 3 along a split axis).
    SplitLayout(int32_t pictureWidth, int32_t pictureHeight, int32_t textureWidth, int32_t textureHeight);

    int32_t pictureWidth;
    int32_t pictureHeight;
    bool fitsX;
    bool fitsY;
    int32_t borderX;  // 1 along a split axis, else 0
    int32_t borderY;
    int32_t stepX;  // new picture pixels per sub-texture
    int32_t stepY;
    int32_t columns;  // sub-textures per row; sub-texture (row i, column j) is i x columns + j
    int32_t rows;
};

// The tiles of the grid a region (pixelRect: left, top, bottom, right, in
// picture pixels) covers. columns or rows is 0 for a region that covers no
// whole pixel column or row of any sub-texture.
struct RegionTiles {
    int32_t firstColumn = 0;
    int32_t firstRow = 0;
    int32_t columns = 0;
    int32_t rows = 0;

    // The sub-texture of tile (row i, column j).
    int32_t subTextureIndex(const SplitLayout& layout, int32_t i, int32_t j) const {
        return (firstRow + i) * layout.columns + firstColumn + j;
    }
};

RegionTiles tilesOfRegion(const SplitLayout& layout, const Rect& pixelRect);

// The part of the region on tile (row i, column j), in that sub-texture's texels.
Rect tileRect(const SplitLayout& layout, const RegionTiles& tiles, const Rect& pixelRect, int32_t i, int32_t j);
