// Texture-region files: whatever a file holds, it is either refused with a
// reason or every region it yields lies inside its picture, and every tile
// of every region of a split picture lands on an existing sub-texture,
// inside its texels.
//
// Input: picture width and height (2 bytes each, little-endian, taken
// modulo 2048), then the ini text.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "MemoryIniFile.h"
#include "TextureRegions.h"

namespace {

constexpr int32_t TEXTURE_SIZE = 256;

bool inside(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int32_t w = int32_t((data[0] | data[1] << 8) % 2048);
    const int32_t h = int32_t((data[2] | data[3] << 8) % 2048);
    MemoryIniFile ini("");
    ini.parse(reinterpret_cast<const char*>(data + 4), size - 4);

    std::vector<TextureRegion> regions;
    JString error;
    if (!readTextureRegions(ini, w, h, regions, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (regions.size() != ini.getSections().size()) __builtin_trap();

    const SplitLayout layout(w, h, TEXTURE_SIZE, TEXTURE_SIZE);
    const int32_t subTextures = layout.columns * layout.rows;
    for (const TextureRegion& region : regions) {
        const Rect r(region.left, region.top, region.top + region.height, region.left + region.width);
        if (!inside(r.left, 0, w) || !inside(r.right, 0, w) || !inside(r.top, 0, h) || !inside(r.bottom, 0, h))
            __builtin_trap();
        const RegionTiles tiles = tilesOfRegion(layout, r);
        for (int32_t i = 0; i < tiles.rows; ++i) {
            for (int32_t j = 0; j < tiles.columns; ++j) {
                const int32_t index = tiles.subTextureIndex(layout, i, j);
                if (index < 0 || index >= subTextures) __builtin_trap();
                const Rect t = tileRect(layout, tiles, r, i, j);
                if (!inside(t.left, 0, TEXTURE_SIZE) || !inside(t.right, 0, TEXTURE_SIZE) ||
                    !inside(t.top, 0, TEXTURE_SIZE) || !inside(t.bottom, 0, TEXTURE_SIZE))
                    __builtin_trap();
            }
        }
    }
    return 0;
}
