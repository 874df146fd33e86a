#pragma once
// Random 32-bit words for record and profile ids and the settings record's
// fill: one bit from each of 32 rand() values (its lowest bit), the first
// value giving the most significant bit. rand() is seeded by the engine at start.
#include <cstdint>

std::uint32_t drawRandomWord();
