#pragma once
// A byte source. Whoever receives a Stream deletes it through this base.
#include <cstdint>

class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    // Copies up to count bytes into buffer; returns how many were copied,
    // 0 at the end and -1 when the stream has no source at all.
    virtual std::int32_t read(void* buffer, std::int32_t count) = 0;

    // Bytes the stream holds; see each subclass for what it counts.
    std::int32_t size = 0;
};
