/*
 * Digests a message of any number of pieces in blocks of 64 bytes. update counts the bits, gathers
 * bytes in buffer and hands each full block to transform, which folds it into state. final adds
 * the padding and the length through update itself, so the last block takes the same path, then
 * writes state out and starts over. Between calls buffer holds fewer than 64 pending bytes, and
 * their number is derived from count.
 */
#include "MD5Context.h"

#include <cstring>

namespace {
// n must be 1 to 31, since a shift by 32 is undefined; SHIFTS stays within 4 to 23.
inline std::uint32_t rotateLeft(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

inline std::uint32_t readLittleEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void writeLittleEndian32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Per-step shift amounts and the sine-derived constants of RFC 1321.
constexpr int SHIFTS[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

constexpr std::uint32_t SINES[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
}  // namespace

void MD5Context::init() {
    state[0] = 0x67452301u;
    state[1] = 0xefcdab89u;
    state[2] = 0x98badcfeu;
    state[3] = 0x10325476u;
    count[0] = count[1] = 0;
    std::memset(buffer, 0, sizeof buffer);
}

void MD5Context::transform(const std::uint8_t block[64]) {
    std::uint32_t words[16];
    // Assembled byte by byte, so the result does not depend on the machine's byte order or the
    // block's alignment.
    for (int i = 0; i < 16; ++i) words[i] = readLittleEndian32(block + 4 * i);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        // Each group of 16 steps has its own mixing function and visits all 16 words once in its
        // own order: steps 16, 17 and 18 read words 1, 6 and 11.
        switch (i / 16) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (b & d) | (c & ~d);
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }
        // Computed before the rotation of the variables below, as it needs the old a and b.
        std::uint32_t next = b + rotateLeft(a + f + SINES[i] + words[g], SHIFTS[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Adding to the earlier state chains the blocks, so their order matters.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5Context::update(const void* data, std::int32_t length) {
    if (length <= 0) return;
    const auto* input = static_cast<const std::uint8_t*>(data);
    auto bytes = static_cast<std::uint32_t>(length);
    std::uint32_t used = (count[0] >> 3) & 0x3Fu;
    std::uint32_t lowBits = bytes << 3;
    count[0] += lowBits;
    // An unsigned sum smaller than one of its addends has wrapped, so a carry is due.
    if (count[0] < lowBits) ++count[1];
    // The three bits that bytes << 3 pushed out. For 536870912 bytes lowBits is 0 and this adds 1,
    // which is 2^32 bits.
    count[1] += bytes >> 29;

    std::uint32_t offset = 0;
    std::uint32_t room = 64 - used;
    // With used = 60 and 10 new bytes, room is 4: four bytes complete the block and the other six
    // start the next one.
    if (bytes >= room) {
        std::memcpy(buffer + used, input, room);
        transform(buffer);
        for (offset = room; offset + 63 < bytes; offset += 64) transform(input + offset);
        used = 0;
    }
    std::memcpy(buffer + used, input + offset, bytes - offset);
}

void MD5Context::final(std::uint8_t out[16]) {
    std::uint8_t bits[8];
    // The length must be stored before the padding, because update counts the padding bytes too.
    writeLittleEndian32(bits, count[0]);
    writeLittleEndian32(bits + 4, count[1]);
    static const std::uint8_t padding[64] = {0x80};
    std::uint32_t used = (count[0] >> 3) & 0x3Fu;
    // Pads to 56 bytes modulo 64, leaving 8 for the length. used = 10 gives 46, while used = 56
    // gives 64, the most that padding holds; at least the 0x80 byte is added.
    std::uint32_t padLength = used < 56 ? 56 - used : 120 - used;
    update(padding, static_cast<std::int32_t>(padLength));
    update(bits, 8);
    for (int i = 0; i < 4; ++i) writeLittleEndian32(out + 4 * i, state[i]);
    init();
}
