#pragma once
// The sealed save file container. An image is
//   0   32 bytes  application id, zero-terminated (not read back)
//   32  16 bytes  version text, zero-terminated (not read back)
//   48  16 bytes  MD5 over the 4 seed bytes (low byte first) and every byte
//                 from offset 64 on
//   64   4 bytes  the block's length, little-endian, never 0
//   68   rest     the block as one zlib stream
// The seed comes from the file's name and the version, so a file only opens
// under the name and version it was written with.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "JString.h"

class MemoryPackFile {
public:
    static constexpr std::uint32_t HEADER_SIZE = 64;
    static constexpr std::uint32_t IMAGE_OVERHEAD = 68;

    MemoryPackFile() = default;
    virtual ~MemoryPackFile();
    MemoryPackFile(const MemoryPackFile&) = delete;
    MemoryPackFile& operator=(const MemoryPackFile&) = delete;

    static std::uint32_t sealSeed(const JString& name, const JString& version);
    // The longest image a block of blockSize bytes can seal to.
    static std::uint64_t maxImageSize(std::uint32_t blockSize);

    // Seals size bytes (size must not be 0) into the buffer.
    bool pack(const void* data, std::uint32_t size, std::uint32_t seed);
    // Checks an image and leaves the plain block in the buffer. With
    // expectedSize other than 0, a block of any other length is refused
    // before anything is allocated for it.
    bool unpack(const unsigned char* image, std::size_t length, std::uint32_t seed, std::uint32_t expectedSize = 0);

    // Replaces the file at path with the buffer, whole or not at all.
    bool save(const JString& path) const;
    // Reads and unpacks the file at path; a file longer than any image of a
    // block of expectedSize bytes is refused unread. readError, when given,
    // receives the errno of a file that could not be opened or read (ENOENT
    // when there is none, EISDIR for a folder), and 0 when it was read, so
    // that a false result with 0 means the file failed its checks.
    bool load(const JString& path, std::uint32_t seed, std::uint32_t expectedSize = 0, int* readError = nullptr);

    const unsigned char* getBuffer() const { return buffer.get(); }
    std::uint32_t getSize() const { return size; }

private:
    void release();

    std::unique_ptr<unsigned char[]> buffer;
    std::uint32_t size = 0;
};
