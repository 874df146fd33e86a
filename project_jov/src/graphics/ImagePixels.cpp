/*
 * Halves, dithers and flips pictures held as rows of 32-bit pixels. Halving writes to a second
 * array, while dithering and flipping change the picture in place. The functions do not depend on
 * each other or keep state between calls; they share just the pixel layout.
 */
#include "ImagePixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

uint32_t channel(uint32_t word, int shift) { return (word >> shift) & 0xFF; }

}  // namespace

void halvePixels(const uint32_t* src, int32_t width, int32_t height, uint32_t* dst) {
    const int32_t newWidth = width / 2;
    const int32_t newHeight = height / 2;
    for (int32_t y = 0; y < newHeight; ++y) {
        const uint32_t* top = src + size_t(2 * y) * size_t(width);
        const uint32_t* bottom = top + width;
        for (int32_t x = 0; x < newWidth; ++x) {
            const uint32_t block[4] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t sum = 0;
                // Each value is shifted before it is added, so the sum stays within 4 x 63 = 252
                // and cannot spill into the next channel. The lost low bits are not made up: four
                // values of 3 give 0.
                for (uint32_t word : block) sum += channel(word, shift) >> 2;
                result |= sum << shift;
            }
            dst[size_t(y) * size_t(newWidth) + size_t(x)] = result;
        }
    }
}

void ditherPixels(uint32_t* pixels, int32_t width, int32_t height, int keptBits) {
    if (width <= 0 || height <= 0) return;
    // For keptBits 5 the mask is 0xF8 and lowBits 7; for 4 they are 0xF0 and 0x0F.
    const uint32_t mask = (0xFFu << (8 - keptBits)) & 0xFF;
    const uint32_t lowBits = ~mask & 0xFF;
    // The extra cell at each end lets the first and last columns pass error to a neighbour without
    // a bounds test.
    const size_t cells = size_t(width) + 2;  // cell k is column k - 1
    // Accumulators are wide: an edge cell can gather more than 8 bits of
    // error, which must carry over rather than wrap to a small value.
    std::vector<int32_t> rowA(cells * 3, 0), rowB(cells * 3, 0);
    int32_t* current = rowA.data();
    int32_t* next = rowB.data();

    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = pixels + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t word = row[x];
            const size_t k = size_t(x) + 1;
            for (int c = 0; c < 3; ++c) {
                const int shift = 8 * c;
                // Errors are stored in sixteenths, the weights 7, 3, 5 and 1 adding up to 16. With
                // 5 bits, a value of 100 is kept as 96 with e = 4; the pixel to the right receives
                // 28, which by itself adds 28 >> 4 = 1.
                const uint32_t v = channel(word, shift) + uint32_t(current[k * 3 + c] >> 4);
                uint32_t kept, e;
                if (v <= 255) {
                    kept = v & mask;
                    e = v & lowBits;
                } else {
                    // A sum above 255 saturates and passes on no more than lowBits: with 5 bits,
                    // 260 becomes 248 with an error of 7.
                    kept = mask;
                    e = lowBits;
                }
                word = (word & ~(0xFFu << shift)) | kept << shift;
                current[(k + 1) * 3 + c] += int32_t(7 * e);
                next[(k - 1) * 3 + c] += int32_t(3 * e);
                next[k * 3 + c] += int32_t(5 * e);
                next[(k + 1) * 3 + c] += int32_t(e);
            }
            row[x] = word;
        }
        // What fell off either edge goes to the next row's first column.
        for (int c = 0; c < 3; ++c) next[3 + c] += next[c] + current[(cells - 1) * 3 + c];
        // The finished row's cells are zeroed because the swap makes them the accumulators of the
        // row after next.
        std::fill(current, current + cells * 3, 0);
        std::swap(current, next);
    }
}

void flipRows(uint32_t* pixels, int32_t width, int32_t height) {
    constexpr size_t SCRATCH_PIXELS = 4096;
    uint32_t scratch[SCRATCH_PIXELS];
    // An odd middle row stays where it is: of 5 rows, 0 and 4 change places, then 1 and 3.
    for (int32_t i = 0; i < height / 2; ++i) {
        uint32_t* a = pixels + size_t(i) * size_t(width);
        uint32_t* b = pixels + size_t(height - 1 - i) * size_t(width);
        // Rows wider than the scratch row are swapped a piece at a time.
        for (size_t done = 0; done < size_t(width); done += SCRATCH_PIXELS) {
            const size_t n = std::min(SCRATCH_PIXELS, size_t(width) - done);
            std::memcpy(scratch, a + done, n * 4);
            std::memcpy(a + done, b + done, n * 4);
            std::memcpy(b + done, scratch, n * 4);
        }
    }
}
