#pragma once
// The MD5 computation of RFC 1321, alive for one digest only.
#include <cstdint>

class MD5Context {
public:
    MD5Context() { init(); }

    void init();
    // Does nothing for a length of 0 or less.
    void update(const void* data, std::int32_t length);
    // Pads, writes the 16 digest bytes and leaves the context to be init()ed again.
    void final(std::uint8_t out[16]);

private:
    void transform(const std::uint8_t block[64]);

    std::uint32_t state[4];
    std::uint32_t count[2];  // bits processed, low word first
    std::uint8_t buffer[64];
};
