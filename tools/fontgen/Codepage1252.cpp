/*
 * Maps a byte by range, with a table only for 0x80 to 0x9F; other bytes from 0x20 up are their own
 * code points.
 */
#include "Codepage1252.h"

namespace {
// 0x80 to 0x9F, the range where Windows-1252 differs from Latin-1.
constexpr std::uint32_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                             0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

std::uint32_t codepage1252ToUnicode(unsigned char b) {
    if (b < 0x20) return 0;
    if (b < 0x80) return b;
    // Byte 0x80 reads entry 0, giving 0x20AC; 0x81 reads a 0, meaning undefined.
    if (b < 0xA0) return kHighControls[b - 0x80];
    return b;
}
