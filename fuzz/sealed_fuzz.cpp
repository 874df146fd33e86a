// Sealed-file unpacking. The input is tried as a whole file image, and again
// as the payload of an image whose digest is made to match, so that the size
// field and the zlib stream behind the digest are reached as well. A block
// that unpacks must pack and unpack to the same bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "MD5Digest.h"
#include "MemoryPackFile.h"

namespace {
const std::uint32_t seed = MemoryPackFile::sealSeed("Dodazed.hst", "2.80");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryPackFile pack;
    pack.unpack(data, size, seed);
    pack.unpack(data, size, seed, 864);

    std::vector<unsigned char> image(MemoryPackFile::HEADER_SIZE + size);
    if (size > 0) std::memcpy(image.data() + MemoryPackFile::HEADER_SIZE, data, size);
    const MD5Digest digest(seed, data, static_cast<std::int32_t>(size));
    std::memcpy(image.data() + 48, digest.bytes, sizeof digest.bytes);
    if (!pack.unpack(image.data(), image.size(), seed)) return 0;

    const std::vector<unsigned char> block(pack.getBuffer(), pack.getBuffer() + pack.getSize());
    MemoryPackFile again;
    if (!again.pack(block.data(), static_cast<std::uint32_t>(block.size()), seed)) __builtin_trap();
    const std::vector<unsigned char> sealed(again.getBuffer(), again.getBuffer() + again.getSize());
    if (!again.unpack(sealed.data(), sealed.size(), seed, static_cast<std::uint32_t>(block.size()))) __builtin_trap();
    if (again.getSize() != block.size() || std::memcmp(again.getBuffer(), block.data(), block.size()) != 0) {
        __builtin_trap();
    }
    return 0;
}
