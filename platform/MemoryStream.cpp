/*
 * Hands out a heap buffer in order, with position never passing size during reads.
 */
#include "MemoryStream.h"

#include <cstring>

MemoryStream::MemoryStream(std::int32_t byteCount) {
    size = byteCount > 0 ? byteCount : 0;
    // The extra byte gives even an empty stream a real array.
    storage = std::make_unique<unsigned char[]>(static_cast<std::size_t>(size) + 1);
    buffer = storage.get();
}

MemoryStream::~MemoryStream() { buffer = nullptr; }

std::int32_t MemoryStream::read(void* out, std::int32_t count) {
    std::int32_t remaining = size - position;
    // With size 10 and position 8, asking for 5 yields 2.
    std::int32_t n = count < remaining ? count : remaining;
    if (n <= 0) return 0;
    std::memcpy(out, buffer + position, static_cast<std::size_t>(n));
    position += n;
    return n;
}
