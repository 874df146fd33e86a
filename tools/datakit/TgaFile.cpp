/*
 * Checks the size, builds the header and a flipped, reordered copy of the pixels in memory, and
 * only then opens the file.
 */
#include "TgaFile.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Stores the low byte first: 640, or 0x0280, becomes 0x80, 0x02.
void putLe16(std::uint8_t* at, int value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
}  // namespace

bool writeTga(const std::string& path, const RgbaImage& image) {
    // The header holds each side in 16 bits, so 65535 is the largest that fits.
    if (image.width <= 0 || image.height <= 0 || image.width > 0xFFFF || image.height > 0xFFFF) return false;
    std::uint8_t header[18] = {};
    header[2] = 2;  // uncompressed true colour
    putLe16(header + 12, image.width);
    putLe16(header + 14, image.height);
    header[16] = 32;  // bits per pixel
    header[17] = 8;   // eight alpha bits, bottom-left origin

    std::vector<std::uint8_t> body(static_cast<std::size_t>(image.width) * image.height * 4);
    std::uint8_t* out = body.data();
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x, out += 4) {
            const std::uint8_t* p = image.at(x, y);
            out[0] = p[2];
            out[1] = p[1];
            out[2] = p[0];
            out[3] = p[3];
        }
    }

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    bool ok = std::fwrite(header, 1, sizeof header, file.get()) == sizeof header &&
              std::fwrite(body.data(), 1, body.size(), file.get()) == body.size();
    // The release keeps the smart pointer from closing the file twice. fclose stands before ok so
    // that it runs even after a short write, and its result reveals failed flushes.
    return std::fclose(file.release()) == 0 && ok;
}
