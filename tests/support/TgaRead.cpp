/*
 * Checks a TGA header and copies the pixels into top-first RGBA rows, whichever row order the file
 * uses.
 */
#include "TgaRead.h"

namespace testsupport {

bool parseTga(const std::string& bytes, TgaPicture& out) {
    if (bytes.size() < 18) return false;
    auto u8 = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    out.imageType = u8(2);
    out.depth = u8(16);
    out.descriptor = u8(17);
    // Sizes are little-endian: bytes 0x80, 0x02 give 128 + 512 = 640.
    out.width = u8(12) | (u8(13) << 8);
    out.height = u8(14) | (u8(15) << 8);
    // Byte 0 is the length of the ID field between header and pixels.
    const std::size_t start = 18 + u8(0);
    const std::size_t count = static_cast<std::size_t>(out.width) * out.height;
    if (out.imageType != 2 || out.depth != 32 || bytes.size() < start + count * 4) return false;
    out.rgba.assign(count * 4, 0);
    const bool topFirst = (out.descriptor & 0x20) != 0;
    for (int row = 0; row < out.height; ++row) {
        // In a bottom-first file of height 4, row 0 lands at y = 3.
        const int y = topFirst ? row : out.height - 1 - row;
        for (int x = 0; x < out.width; ++x) {
            const std::size_t in = start + (static_cast<std::size_t>(row) * out.width + x) * 4;
            std::uint8_t* px = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
            // The file stores each pixel as B, G, R, A.
            px[0] = u8(in + 2);
            px[1] = u8(in + 1);
            px[2] = u8(in);
            px[3] = u8(in + 3);
        }
    }
    return true;
}

}  // namespace testsupport
