#pragma once
#include <string>

#include "RgbaImage.h"

// Writes the one TGA form the engine reads: uncompressed true colour, 32 bits
// per pixel stored B, G, R, A, bottom row first, no image ID. Returns false
// when the file cannot be written completely.
bool writeTga(const std::string& path, const RgbaImage& image);
