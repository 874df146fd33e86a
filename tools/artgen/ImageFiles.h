#pragma once
// Writing a drawn picture in the two formats the game reads, and its region file.
#include "Picture.h"

#include <string>

// Uncompressed 32-bit true-colour TGA (image type 2), bottom row first
// (descriptor 0x08: 8 alpha bits, bottom-left origin), pixels as B, G, R, A
// with straight (not premultiplied) alpha.
void writeTga(Picture& picture, const std::string& path);

// Baseline three-component (RGB) JPEG; the picture is flattened onto black.
void writeJpeg(Picture& picture, const std::string& path, int quality);

// "<image path>.ini": one section "Skin %d" per region, in region order.
void writeRegionFile(const Picture& picture, const std::string& path);

// Creates every missing folder of the path's parent.
void makeParentFolders(const std::string& path);
