// Halving, dithering and row flipping on plain pixel arrays.
#include "ImagePixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
uint32_t red(uint32_t w) { return w & 0xFF; }

}  // namespace

TEST(HalvePixels, QuartersAreTruncatedBeforeAddingAndOddEdgesDrop) {
    // 5 x 3: only the top-left 4 x 2 block counts.
    std::vector<uint32_t> src(15, rgba(255, 255, 255, 255));
    src[0] = rgba(4, 8, 12, 16);
    src[1] = rgba(4, 8, 12, 16);
    src[5] = rgba(7, 0, 0, 3);
    src[6] = rgba(4, 8, 12, 16);
    std::vector<uint32_t> dst(2, 0xDEADBEEF);
    halvePixels(src.data(), 5, 3, dst.data());
    EXPECT_EQ(dst[0], rgba(1 + 1 + 1 + 1, 2 + 2 + 0 + 2, 3 + 3 + 0 + 3, 4 + 4 + 0 + 4));
    EXPECT_EQ(dst[1], rgba(252, 252, 252, 252));  // four 255s give 252, not 255
}

TEST(DitherPixels, KeepsTheHighBitsAndCarriesTheRestRight) {
    // 0x17 keeps 0x10 and carries 7: 7 * 7 / 16 = 3 lands on the next pixel.
    std::vector<uint32_t> row = {rgba(0x17, 0, 0, 0x80), rgba(0x1E, 0, 0, 0x81)};
    ditherPixels(row.data(), 2, 1, 4);
    EXPECT_EQ(row[0], rgba(0x10, 0, 0, 0x80));
    EXPECT_EQ(row[1], rgba(0x20, 0, 0, 0x81));  // 0x1E + 3 = 0x21

    std::vector<uint32_t> white = {rgba(255, 255, 255, 7), rgba(255, 255, 255, 9)};
    ditherPixels(white.data(), 2, 1, 4);
    EXPECT_EQ(white[0], rgba(0xF0, 0xF0, 0xF0, 7));
    EXPECT_EQ(white[1], rgba(0xF0, 0xF0, 0xF0, 9));  // carried error on top of 255 still gives 0xF0

    std::vector<uint32_t> five = {rgba(255, 0x0B, 0, 0)};
    ditherPixels(five.data(), 1, 1, 5);
    EXPECT_EQ(five[0], rgba(0xF8, 0x08, 0, 0));
}

TEST(DitherPixels, EdgeErrorGathersWithoutWrapping) {
    // Two white rows pile 285 / 16 of error onto the first column of row 2;
    // an 8-bit accumulator would wrap to 29 and carry only 1.
    std::vector<uint32_t> px(6, rgba(255, 255, 255, 255));
    px[4] = rgba(0xE0, 0xE0, 0xE0, 255);
    ditherPixels(px.data(), 2, 3, 4);
    EXPECT_EQ(red(px[4]), 0xF0u);
}

TEST(FlipRows, SwapsAroundTheMiddleRow) {
    std::vector<uint32_t> px = {1, 2, 3, 4, 5, 6};  // 2 x 3
    flipRows(px.data(), 2, 3);
    EXPECT_EQ(px, (std::vector<uint32_t>{5, 6, 3, 4, 1, 2}));
}

TEST(FlipRows, RowsWiderThanTheScratchRowFlipWhole) {
    const int w = 5000, h = 2;
    std::vector<uint32_t> px(size_t(w) * h);
    for (int i = 0; i < w * h; ++i) px[size_t(i)] = uint32_t(i);
    flipRows(px.data(), w, h);
    for (int x = 0; x < w; ++x) {
        ASSERT_EQ(px[size_t(x)], uint32_t(w + x));
        ASSERT_EQ(px[size_t(w + x)], uint32_t(x));
    }
}
