#pragma once
// The standard CRC-32 (reflected polynomial 0xEDB88320, all-ones initial
// value and final XOR) of zlib, PNG and Ethernet. Packets compare it across
// the network, so it must stay bit-identical to the standard.
#include <cstdint>

// 0 when length < 1.
std::uint32_t calcCRC32(const void* data, std::int32_t length);
