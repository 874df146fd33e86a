#pragma once
// A 16-byte MD5 value in RFC 1321 byte order. Files and records hold exactly
// these 16 bytes (the sealed file header, the high-score entries).
#include <cstdint>

#include "JString.h"

class MD5Digest {
public:
    // 16 zero bytes.
    MD5Digest();
    MD5Digest(const void* data, std::int32_t length);
    // The MD5 of the 4 seed bytes (least significant first) followed by the data.
    MD5Digest(std::uint32_t seed, const void* data, std::int32_t length);

    void clear();
    bool operator==(const MD5Digest& other) const;
    bool operator!=(const MD5Digest& other) const { return !(*this == other); }
    // 32 lowercase hexadecimal digits.
    JString toString() const;

    std::uint8_t bytes[16];
};
