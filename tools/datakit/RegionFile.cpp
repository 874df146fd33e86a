/*
 * Builds the whole region text in memory, then replaces the target file with it in a single write.
 */
#include "RegionFile.h"

#include <fstream>

std::string regionFileText(const std::vector<Region>& regions) {
    std::string text;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        text += "[Skin " + std::to_string(i) + "]\n";
        text += "left=" + std::to_string(r.left) + "\n";
        text += "top=" + std::to_string(r.top) + "\n";
        text += "width=" + std::to_string(r.width) + "\n";
        text += "height=" + std::to_string(r.height) + "\n";
        // A shift of zero is left out, while a negative one is written with its sign.
        if (r.originAdjustX != 0) text += "origin_adjust_x=" + std::to_string(r.originAdjustX) + "\n";
        if (r.originAdjustY != 0) text += "origin_adjust_y=" + std::to_string(r.originAdjustY) + "\n";
        text += "\n";
    }
    return text;
}

bool writeRegionFile(const std::string& path, const std::vector<Region>& regions) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string text = regionFileText(regions);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the stream is tested only afterwards, when a late write error
    // has shown.
    out.close();
    return static_cast<bool>(out);
}
