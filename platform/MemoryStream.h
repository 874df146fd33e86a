#pragma once
// Bytes served from a buffer the stream owns. The creator fills buffer
// directly after construction (an archive entry is decompressed into it).
#include <cstdint>
#include <memory>

#include "Stream.h"

class MemoryStream : public Stream {
public:
    // A negative size gives an empty stream.
    explicit MemoryStream(std::int32_t size);
    ~MemoryStream() override;

    std::int32_t read(void* buffer, std::int32_t count) override;

    // size bytes, owned by the stream.
    unsigned char* buffer = nullptr;
    // Offset of the next byte to read.
    std::int32_t position = 0;

private:
    std::unique_ptr<unsigned char[]> storage;
};
