#include "JColor.h"

#include <cmath>

namespace {
std::uint8_t blendChannel(std::uint8_t from, std::uint8_t to, float t) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    // Out-of-range t can leave 0..255 (or be NaN); converting such a float
    // straight to an integer is undefined, so wrap through a wide integer.
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0f) return 0;
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(value) & 0xFF);
}
}  // namespace

JColor::JColor(const JColor& from, const JColor& to, float t)
    : red(blendChannel(from.red, to.red, t)),
      green(blendChannel(from.green, to.green, t)),
      blue(blendChannel(from.blue, to.blue, t)),
      alpha(blendChannel(from.alpha, to.alpha, t)) {}
