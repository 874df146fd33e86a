#pragma once
#include <string>
#include <vector>

// One named rectangle of a picture, in pixels from its top-left corner, with
// an optional shift of the region's origin.
struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int originAdjustX = 0;
    int originAdjustY = 0;
};

// The text of the region file that sits beside a picture ("<picture>.ini"):
// one "Skin %d" section per region, in order.
std::string regionFileText(const std::vector<Region>& regions);
bool writeRegionFile(const std::string& path, const std::vector<Region>& regions);
