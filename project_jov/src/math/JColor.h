#pragma once
// A packed colour: bytes red, green, blue, alpha in memory order, so the
// 32-bit little-endian word holds red in bits 0-7 and alpha in bits 24-31.
// Vertices and image pixels rely on this exact 4-byte layout.
#include <cstdint>

class JColor {
public:
    // Transparent black.
    JColor() : red(0), green(0), blue(0), alpha(0) {}
    JColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : red(r), green(g), blue(b), alpha(a) {}
    // From the little-endian word: 0 is transparent black, 0xFFFFFFFF opaque white.
    explicit JColor(std::uint32_t word)
        : red(static_cast<std::uint8_t>(word)),
          green(static_cast<std::uint8_t>(word >> 8)),
          blue(static_cast<std::uint8_t>(word >> 16)),
          alpha(static_cast<std::uint8_t>(word >> 24)) {}
    // Channel by channel from + (to - from) · t in float, truncated toward
    // zero, low 8 bits kept. t is not clamped.
    JColor(const JColor& from, const JColor& to, float t);

    std::uint32_t getWord() const {
        return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
               static_cast<std::uint32_t>(blue) << 16 | static_cast<std::uint32_t>(alpha) << 24;
    }
    // The 0xAARRGGBB reading of the same colour.
    std::uint32_t getARGB() const {
        return static_cast<std::uint32_t>(blue) | static_cast<std::uint32_t>(green) << 8 |
               static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(alpha) << 24;
    }
    bool operator==(const JColor& other) const { return getWord() == other.getWord(); }
    bool operator!=(const JColor& other) const { return !(*this == other); }

    std::uint8_t red, green, blue, alpha;
};

static_assert(sizeof(JColor) == 4, "JColor is stored and uploaded as exactly four bytes");
