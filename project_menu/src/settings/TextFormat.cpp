#include "TextFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Jov.h"
#include "Language.h"

namespace {

// The sign of a negative value, kept apart so the digits format alike on both sides of 0.
const char* signOf(std::int64_t value) { return value < 0 ? "-" : ""; }

}  // namespace

JString formatNumber(int value) {
    const JString digits = format("%lld", static_cast<long long>(std::llabs(static_cast<long long>(value))));
    if (digits.size() <= 3) return JString(signOf(value)) + digits;
    // Before a language is current there is no text to read: the English mark stands in.
    const Language* language = theJov != nullptr ? theJov->language : nullptr;
    const char* separator =
        language != nullptr && language->currentLanguage >= 0 ? language->getText(Language::THOUSANDSEPARATOR) : ",";
    JString text = signOf(value);
    const std::size_t firstGroup = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, firstGroup);
    for (std::size_t pos = firstGroup; pos < digits.size(); pos += 3) {
        text += separator;
        text.append(digits, pos, 3);
    }
    return text;
}

JString formatPercent(int value) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    return format("%s%lld.%lld%%", signOf(value), magnitude / 10, magnitude % 10);
}

JString formatTime(double seconds) {
    // Beyond these, the seconds would not fit the whole-second count; such
    // times show their extreme instead.
    constexpr double LIMIT = 9.0e15;
    const double clamped = std::isnan(seconds) ? 0.0 : std::fmax(-LIMIT, std::fmin(LIMIT, seconds));
    const std::int64_t whole = static_cast<std::int64_t>(clamped);
    const std::int64_t magnitude = whole < 0 ? -whole : whole;
    return format("%s%02lld:%02lld", signOf(whole), static_cast<long long>(magnitude / 60),
                  static_cast<long long>(magnitude % 60));
}
