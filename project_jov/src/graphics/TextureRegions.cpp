/*
 * Turns the sections of a parsed ini file into checked picture regions, and works out where a
 * region falls once its picture is cut into a grid of sub-textures. The geometry runs in order: a
 * SplitLayout fixes the grid, tilesOfRegion finds the block of tiles a region touches, and
 * tileRect, given that same layout and block, yields the part on one tile. Nothing is kept between
 * calls.
 */
#include "TextureRegions.h"

#include <algorithm>

#include "MemoryIniFile.h"

namespace {

// The span a region covers along one axis, whichever way it faces, lies
// within 0..size. Worked in 64 bits: the sum of two file values may not fit.
bool spanInside(int32_t start, int32_t length, int32_t size) {
    // A negative length puts the end before the start, hence the min and max: start 10 with length
    // -4 spans 6 to 10.
    const int64_t end = int64_t(start) + int64_t(length);
    return std::min<int64_t>(start, end) >= 0 && std::max<int64_t>(start, end) <= size;
}

int32_t clampTo(int32_t value, int32_t low, int32_t high) { return std::max(low, std::min(value, high)); }

}  // namespace

bool readTextureRegions(const MemoryIniFile& ini, int32_t pictureWidth, int32_t pictureHeight,
                        std::vector<TextureRegion>& regions, JString& error) {
    const MemoryIniFile::SectionMap& sections = ini.getSections();
    const size_t n = sections.size();
    regions.clear();
    regions.reserve(n);
    // The section count sets the names looked for, so the numbering must have no gap: Skin 0, Skin
    // 1 and Skin 3 fail at Skin 2. On failure the regions already read stay in the list.
    for (size_t i = 0; i < n; ++i) {
        const JString name = format("Skin %d", int(i));
        const auto section = sections.find(name);
        static const char* const REQUIRED[4] = {"left", "top", "width", "height"};
        int32_t values[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            // A missing section lacks its first key.
            const bool found = section != sections.end() && section->second.count(REQUIRED[k]) != 0;
            if (!found) {
                error = format("Key '%s' could not be found in section '%s'.", REQUIRED[k], name.c_str());
                return false;
            }
            values[k] = stringToInt(section->second.at(REQUIRED[k]));
        }
        TextureRegion region;
        region.left = values[0];
        region.top = values[1];
        region.width = values[2];
        region.height = values[3];
        // The loop above has returned if the section is missing, so the iterator can be
        // dereferenced here.
        const auto adjustX = section->second.find("origin_adjust_x");
        if (adjustX != section->second.end()) region.adjustX = stringToInt(adjustX->second);
        const auto adjustY = section->second.find("origin_adjust_y");
        if (adjustY != section->second.end()) region.adjustY = stringToInt(adjustY->second);

        if (!spanInside(region.left, region.width, pictureWidth) ||
            !spanInside(region.top, region.height, pictureHeight)) {
            error =
                format("Section '%s' (left %d, top %d, width %d, height %d) leaves the %dx%d picture.", name.c_str(),
                       region.left, region.top, region.width, region.height, pictureWidth, pictureHeight);
            return false;
        }
        regions.push_back(region);
    }
    return true;
}

// Members are initialised in declaration order, which must keep fits before step and step before
// the counts. A 300-pixel width on a 256 texture gives step 254 and 299 / 254 + 1 = 2 columns.
SplitLayout::SplitLayout(int32_t pictureW, int32_t pictureH, int32_t textureWidth, int32_t textureHeight)
    : pictureWidth(pictureW),
      pictureHeight(pictureH),
      fitsX(pictureW <= textureWidth),
      fitsY(pictureH <= textureHeight),
      borderX(fitsX ? 0 : 1),
      borderY(fitsY ? 0 : 1),
      stepX(fitsX ? textureWidth : textureWidth - 2),
      stepY(fitsY ? textureHeight : textureHeight - 2),
      columns(pictureW > 0 ? (pictureW - 1) / stepX + 1 : 0),
      rows(pictureH > 0 ? (pictureH - 1) / stepY + 1 : 0) {}

RegionTiles tilesOfRegion(const SplitLayout& layout, const Rect& r) {
    RegionTiles tiles;
    tiles.firstColumn = r.left / layout.stepX;
    tiles.firstRow = r.top / layout.stepY;
    // The right edge is exclusive: with step 254, 200 to 300 ends at pixel 299 and covers columns
    // 0 and 1.
    tiles.columns = std::max(0, (r.right - 1) / layout.stepX - tiles.firstColumn + 1);
    tiles.rows = std::max(0, (r.bottom - 1) / layout.stepY - tiles.firstRow + 1);
    // An empty edge (a zero-wide region at 0 rounds to one tile) never reaches
    // past the grid: a picture without rows or columns has no tile to give.
    tiles.columns = std::min(tiles.columns, std::max(0, layout.columns - tiles.firstColumn));
    tiles.rows = std::min(tiles.rows, std::max(0, layout.rows - tiles.firstRow));
    return tiles;
}

Rect tileRect(const SplitLayout& layout, const RegionTiles& tiles, const Rect& r, int32_t i, int32_t j) {
    const int32_t ox = layout.stepX * (tiles.firstColumn + j);
    const int32_t oy = layout.stepY * (tiles.firstRow + i);
    // Rect takes bottom before right. With step 254, 200 to 300 becomes 201 to 255 on tile 0 and 1
    // to 47 on tile 1, border included.
    return Rect(clampTo(r.left - ox, 0, layout.stepX) + layout.borderX,
                clampTo(r.top - oy, 0, layout.stepY) + layout.borderY,
                clampTo(r.bottom - oy, 0, layout.stepY) + layout.borderY,
                clampTo(r.right - ox, 0, layout.stepX) + layout.borderX);
}
