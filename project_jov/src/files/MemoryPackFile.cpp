/*
 * Seals a block of bytes into a compressed image with a digest, and opens such images again. pack
 * and unpack are opposites that share one buffer: after pack it holds the image, after unpack or
 * load the plain block, so save belongs after pack. All three begin with release, so a failed call
 * leaves the buffer null and size 0 instead of old content. Both directions need the same seed.
 */
#include "MemoryPackFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "CRC32.h"
#include "GameInfo.h"
#include "MD5Digest.h"
#include "SafeFileWriter.h"
#include "WadFormat.h"

namespace {

// A file opened for reading, closed when it goes. Not blocking, so that a
// pipe in the file's place cannot hold the program.
struct OpenFile {
    explicit OpenFile(const JString& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    const int fd;
};

// Offsets in the image. A text field runs up to the next offset, which makes the name field 32 - 0
// = 32 bytes and the version field 48 - 32 = 16.
constexpr std::uint32_t NAME_FIELD = 0;
constexpr std::uint32_t VERSION_FIELD = 32;
constexpr std::uint32_t DIGEST_FIELD = 48;
constexpr std::uint32_t SIZE_FIELD = 64;
constexpr std::uint32_t DIGEST_SIZE = 16;

// The zero fill and the limit of fieldSize - 1 leave a terminator in place whatever the text's
// length; a 16-byte field takes 15 characters and drops the rest.
void putText(unsigned char* field, std::size_t fieldSize, const char* text) {
    std::memset(field, 0, fieldSize);
    std::strncpy(reinterpret_cast<char*>(field), text, fieldSize - 1);
}
}  // namespace

MemoryPackFile::~MemoryPackFile() = default;

std::uint32_t MemoryPackFile::sealSeed(const JString& name, const JString& version) {
    // The zero between the texts keeps ("ab", "c") apart from ("a", "bc").
    JString both = name;
    both.push_back('\0');
    both += version;
    return calcCRC32(reinterpret_cast<const unsigned char*>(both.data()), static_cast<std::int32_t>(both.size()));
}

// The same compressBound sizes the stream buffer in pack, so an image made there cannot be longer
// than this.
std::uint64_t MemoryPackFile::maxImageSize(std::uint32_t blockSize) {
    return IMAGE_OVERHEAD + std::uint64_t(compressBound(blockSize));
}

void MemoryPackFile::release() {
    buffer.reset();
    size = 0;
}

bool MemoryPackFile::pack(const void* data, std::uint32_t blockSize, std::uint32_t seed) {
    release();
    if (blockSize == 0) return false;
    std::vector<unsigned char> compressed(compressBound(blockSize));
    // Goes into compress as the room available and comes back as the stream's real length.
    uLongf compressedLength = compressed.size();
    if (compress(compressed.data(), &compressedLength, static_cast<const Bytef*>(data), blockSize) != Z_OK) {
        return false;
    }
    const std::size_t imageSize = IMAGE_OVERHEAD + compressedLength;
    auto image = std::make_unique<unsigned char[]>(imageSize);
    putText(image.get() + NAME_FIELD, VERSION_FIELD - NAME_FIELD, GAME_NAME);
    putText(image.get() + VERSION_FIELD, DIGEST_FIELD - VERSION_FIELD, GAME_VERSION);
    writeLittleEndian32(image.get() + SIZE_FIELD, blockSize);
    std::memcpy(image.get() + IMAGE_OVERHEAD, compressed.data(), compressedLength);
    // Taken once the length and the stream are in place, because it covers both. A 100-byte stream
    // makes a 168-byte image, of which the last 104 bytes are digested; the texts and the digest
    // itself stay outside.
    const MD5Digest digest(seed, image.get() + HEADER_SIZE, static_cast<std::int32_t>(imageSize - HEADER_SIZE));
    std::memcpy(image.get() + DIGEST_FIELD, digest.bytes, DIGEST_SIZE);
    buffer = std::move(image);
    size = static_cast<std::uint32_t>(imageSize);
    return true;
}

bool MemoryPackFile::unpack(const unsigned char* image, std::size_t length, std::uint32_t seed,
                            std::uint32_t expectedSize) {
    release();
    // At least one digested byte must follow the header, and the digest takes its length as a
    // signed 32-bit number.
    if (length <= HEADER_SIZE || length > INT32_MAX) return false;
    const MD5Digest digest(seed, image + HEADER_SIZE, static_cast<std::int32_t>(length - HEADER_SIZE));
    MD5Digest stored;
    std::memcpy(stored.bytes, image + DIGEST_FIELD, DIGEST_SIZE);
    if (!(digest == stored)) return false;
    // An image of 65 to 67 bytes has no whole length field, and the subtraction of 68 below would
    // wrap around.
    if (length - HEADER_SIZE < 4) return false;
    const std::uint32_t blockSize = readLittleEndian32(image + SIZE_FIELD);
    const std::size_t streamLength = length - IMAGE_OVERHEAD;
    // The claimed length decides the allocation: check it against what the
    // caller wants and what the stream could possibly hold first.
    if (blockSize == 0 || (expectedSize != 0 && blockSize != expectedSize) ||
        blockSize > maxInflatedLength(streamLength)) {
        return false;
    }
    auto block = std::make_unique<unsigned char[]>(blockSize);
    uLongf inflated = blockSize;
    // A stream can end properly before the block is full and still give Z_OK, so the length is
    // compared too.
    if (uncompress(block.get(), &inflated, image + IMAGE_OVERHEAD, streamLength) != Z_OK || inflated != blockSize) {
        return false;
    }
    buffer = std::move(block);
    size = blockSize;
    return true;
}

bool MemoryPackFile::save(const JString& path) const {
    if (!buffer) return false;
    return SafeFileWriter::writeFile(path, buffer.get(), size);
}

bool MemoryPackFile::load(const JString& path, std::uint32_t seed, std::uint32_t expectedSize, int* readError) {
    release();
    int unused = 0;
    int& error = readError != nullptr ? *readError : unused;
    error = 0;
    const OpenFile file(path);
    const int fd = file.fd;
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        // A folder can be opened for reading without an error, so its kind is checked here and the
        // errno is set by hand.
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    const auto length = static_cast<std::uint64_t>(info.st_size);
    // error stays 0 here: a file of impossible length counts as failing its checks, not as
    // unreadable.
    if (length > INT32_MAX || (expectedSize != 0 && length > maxImageSize(expectedSize))) return false;
    std::vector<unsigned char> image(static_cast<std::size_t>(length));
    std::size_t got = 0;
    while (got < image.size()) {
        const ssize_t n = ::read(fd, image.data() + got, image.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        // The file ended before the length fstat gave; unpack then judges only the bytes that
        // arrived.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return unpack(image.data(), got, seed, expectedSize);
}
