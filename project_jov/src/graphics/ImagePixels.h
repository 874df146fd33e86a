#pragma once
// Pixel work on RGBA word arrays (bytes R, G, B, A in memory order, rows back
// to back): the operations behind the image class, kept free of the engine so
// they are testable on plain arrays.
#include <cstdint>

// Halves a width x height picture into dst, (width / 2) x (height / 2) words:
// each channel of a 2 x 2 block is the sum of its four values shifted right by
// two (an odd last column or row is dropped).
void halvePixels(const uint32_t* src, int32_t width, int32_t height, uint32_t* dst);

// Floyd-Steinberg error diffusion of R, G and B down to keptBits (4 or 5)
// significant bits, rows top to bottom, each left to right. Alpha is kept.
void ditherPixels(uint32_t* pixels, int32_t width, int32_t height, int keptBits);

// Swaps row i with row height - 1 - i for every i below height / 2.
void flipRows(uint32_t* pixels, int32_t width, int32_t height);
