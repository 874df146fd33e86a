/*
 * Computes the checksum a byte at a time, each table entry standing for eight single-bit steps.
 */
#include "CRC32.h"

#include <array>

namespace {
constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // The low bit leaves first. For n = 128, seven plain shifts give 1 and the eighth gives
        // 0xEDB88320, the value of table[128].
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
// Built by the compiler, so nothing runs at start-up.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = makeTable();
static_assert(CRC_TABLE[1] == 0x77073096u && CRC_TABLE[255] == 0x2D02EF8Du);
}  // namespace

std::uint32_t calcCRC32(const void* data, std::int32_t length) {
    if (length < 1) return 0;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::int32_t i = 0; i < length; ++i) crc = CRC_TABLE[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}
