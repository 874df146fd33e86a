/*
 * Wraps MD5Context as a value to compare and print; each hashing constructor runs a context of its
 * own through to final, which fills all of bytes.
 */
#include "MD5Digest.h"

#include <cstring>

#include "MD5Context.h"

MD5Digest::MD5Digest() { clear(); }

MD5Digest::MD5Digest(const void* data, std::int32_t length) {
    MD5Context context;
    context.update(data, length);
    context.final(bytes);
}

MD5Digest::MD5Digest(std::uint32_t seed, const void* data, std::int32_t length) {
    std::uint8_t seedBytes[4];
    // Shifting fixes the byte order on every machine: seed 0x01020304 is hashed as 04 03 02 01.
    for (int i = 0; i < 4; ++i) seedBytes[i] = static_cast<std::uint8_t>(seed >> (8 * i));
    MD5Context context;
    context.update(seedBytes, 4);
    context.update(data, length);
    context.final(bytes);
}

void MD5Digest::clear() { std::memset(bytes, 0, sizeof bytes); }

bool MD5Digest::operator==(const MD5Digest& other) const { return std::memcmp(bytes, other.bytes, sizeof bytes) == 0; }

JString MD5Digest::toString() const {
    static const char digits[] = "0123456789abcdef";
    JString text;
    text.reserve(32);
    for (std::uint8_t byte : bytes) {
        // High half first, zeros kept: byte 0x0A becomes "0a".
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}
