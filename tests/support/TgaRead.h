#pragma once
// Reads the generated TGA pictures back in tests, independently of the engine's
// own loader, so a fault in one cannot hide a fault in the other.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct TgaPicture {
    int width = 0;
    int height = 0;
    std::uint8_t imageType = 0;
    std::uint8_t depth = 0;
    std::uint8_t descriptor = 0;
    std::vector<std::uint8_t> rgba;  // top row first, R G B A

    std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// False when the bytes are not an uncompressed 32-bit TGA of the stated size.
bool parseTga(const std::string& bytes, TgaPicture& out);

}  // namespace testsupport
