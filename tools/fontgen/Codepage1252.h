#pragma once
#include <cstdint>

// The Unicode character that byte b stands for in the Windows-1252 layout the
// interface texts use, or 0 where the code page leaves the byte undefined.
// Control bytes (below 32) map to 0: the fonts draw their own pictures there.
std::uint32_t codepage1252ToUnicode(unsigned char b);
