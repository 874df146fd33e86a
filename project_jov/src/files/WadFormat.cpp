/*
 * Converts the header and directory records of an archive between bytes and structs, and
 * compresses and inflates its entries. The checks and decoders that can fail describe the failure
 * in problem and return false, leaving the reaction to the caller. decodeWadRecord judges only the
 * name field, so checkWadRecord has to pass before a record's offset and lengths are used to read,
 * allocate or inflate.
 */
#include "WadFormat.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

// Works on any host byte order: 01 02 00 00 gives 1 + 2 * 256 = 513. Each byte is widened to
// unsigned first, so a top byte of 0x80 or more does not shift into a sign bit.
std::uint32_t readLittleEndian32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

void writeLittleEndian32(unsigned char* bytes, std::uint32_t value) {
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}

// A field whose bytes are not all there keeps the value WadHeader starts with; 4 bytes set the
// version only.
WadHeader decodeWadHeader(const unsigned char* header, std::size_t headerLength) {
    WadHeader result;
    if (headerLength >= 4) result.version = readLittleEndian32(header);
    if (headerLength >= WAD_HEADER_SIZE) result.count = readLittleEndian32(header + 4);
    return result;
}

bool checkWadLength(std::uint64_t archiveLength, JString& problem) {
    if (archiveLength >= WAD_HEADER_SIZE) return true;
    problem = format("the archive is %llu bytes long, too short for its %u-byte header",
                     static_cast<unsigned long long>(archiveLength), WAD_HEADER_SIZE);
    return false;
}

bool checkWadDirectory(const WadHeader& header, std::uint64_t archiveLength, std::uint32_t& recordCount,
                       JString& problem) {
    // Zero until every check has passed, so a caller that loops over recordCount after a failure
    // visits no record.
    recordCount = 0;
    if (!checkWadLength(archiveLength, problem)) return false;
    // Computed in 64 bits, as a large count times the record size could wrap in 32 and seem to
    // fit.
    const std::uint64_t directoryEnd = WAD_HEADER_SIZE + std::uint64_t(WAD_RECORD_SIZE) * header.count;
    if (directoryEnd > archiveLength) {
        problem = format("the directory of %u entries needs %llu bytes, but the archive is only %llu bytes long",
                         header.count, static_cast<unsigned long long>(directoryEnd),
                         static_cast<unsigned long long>(archiveLength));
        return false;
    }
    recordCount = header.count;
    return true;
}

bool decodeWadRecord(const unsigned char* record, WadRecord& out, JString& problem) {
    unsigned char field[WAD_NAME_FIELD_SIZE];
    std::memcpy(field, record, WAD_NAME_FIELD_SIZE);
    // The top bit of the first byte marks a masked field, so an unmasked name must begin with a
    // byte below 0x80. The mask is undone on the copy, and record stays untouched.
    if (field[0] & 0x80) {
        for (unsigned char& byte : field) byte ^= WAD_NAME_MASK;
    }
    const void* terminator = std::memchr(field, 0, WAD_NAME_FIELD_SIZE);
    if (!terminator) {
        problem = format("a directory record's name field holds no terminator among its %u bytes", WAD_NAME_FIELD_SIZE);
        return false;
    }
    const auto length = static_cast<std::size_t>(static_cast<const unsigned char*>(terminator) - field);
    out.name.assign(reinterpret_cast<const char*>(field), length);
    out.offset = readLittleEndian32(record + WAD_NAME_FIELD_SIZE);
    out.size = readLittleEndian32(record + WAD_NAME_FIELD_SIZE + 4);
    out.storedSize = readLittleEndian32(record + WAD_NAME_FIELD_SIZE + 8);
    return true;
}

void encodeWadRecord(const WadRecord& record, unsigned char* out) {
    // A longer name is cut with no report, so a caller that needs it whole must check its length
    // first.
    const std::size_t length = record.name.size() < WAD_MAX_NAME_LENGTH ? record.name.size() : WAD_MAX_NAME_LENGTH;
    std::memcpy(out, record.name.data(), length);
    out[length] = 0;
    for (std::size_t i = length + 1; i < WAD_NAME_FIELD_SIZE; ++i) {
        // decodeWadRecord stops at the terminator, so this filler of 0 to 254 never reaches a
        // name, but it makes the record's bytes depend on the state of rand.
        out[i] = static_cast<unsigned char>(std::rand() % 255);
    }
    // The terminator and the filler are masked too, because decoding unmasks the whole field
    // before it looks for the zero. The three numbers after it stay plain.
    for (std::size_t i = 0; i < WAD_NAME_FIELD_SIZE; ++i) out[i] ^= WAD_NAME_MASK;
    writeLittleEndian32(out + WAD_NAME_FIELD_SIZE, record.offset);
    writeLittleEndian32(out + WAD_NAME_FIELD_SIZE + 4, record.size);
    writeLittleEndian32(out + WAD_NAME_FIELD_SIZE + 8, record.storedSize);
}

std::uint64_t maxInflatedLength(std::uint64_t streamLength) {
    // Deflate's densest code spends two bits on a 258-byte match, so no byte
    // of a stream stands for more than 1032 bytes of output.
    return streamLength * 1032;
}

bool checkWadRecord(const WadRecord& record, std::uint64_t archiveLength, JString& problem) {
    // In 32 bits, offset 4294967295 plus 2 stored bytes would wrap to 1 and pass. An entry may end
    // exactly at the archive's end.
    const std::uint64_t end = std::uint64_t(record.offset) + record.storedSize;
    if (end > archiveLength) {
        problem = format("entry '%s' claims %u bytes at offset %u, past the end of the %llu-byte archive",
                         record.name.c_str(), record.storedSize, record.offset,
                         static_cast<unsigned long long>(archiveLength));
        return false;
    }
    // 100 stored bytes allow a size of at most 103200. This bounds what a caller allocates for a
    // compressed entry.
    if (record.isCompressed() && record.size > maxInflatedLength(record.storedSize)) {
        problem = format("entry '%s' claims %u bytes, more than its %u stored bytes can inflate to",
                         record.name.c_str(), record.size, record.storedSize);
        return false;
    }
    return true;
}

bool inflateWadEntry(const WadRecord& record, const unsigned char* stored, unsigned char* out, JString& problem) {
    // Goes in as the room at out, which must hold record.size bytes, and comes back as the number
    // written.
    uLongf inflated = record.size;
    // zlib wants a non-null output even for an empty one.
    unsigned char dummy = 0;
    const int result = uncompress(out ? out : &dummy, &inflated, stored, record.storedSize);
    if (result != Z_OK) {
        problem = format("entry '%s' does not inflate: zlib error %d (%s) on %u stored bytes for %u bytes",
                         record.name.c_str(), result, zError(result), record.storedSize, record.size);
        return false;
    }
    // A stream too long for out has already failed above; one that ends early returns Z_OK and is
    // caught only here.
    if (inflated != record.size) {
        problem = format("entry '%s' inflates to %lu bytes instead of %u", record.name.c_str(),
                         static_cast<unsigned long>(inflated), record.size);
        return false;
    }
    return true;
}

// Lengths above 16777216 are rounded by the float conversion, so another type could change the
// choice for an entry close to the threshold. An empty entry is never worth it, as 0 is not
// greater than any length.
bool isCompressionWorthIt(std::uint32_t plainLength, std::uint32_t compressedLength) {
    const float plain = static_cast<float>(plainLength);
    const float compressed = static_cast<float>(compressedLength);
    return static_cast<double>(plain) * WAD_COMPRESSION_THRESHOLD > static_cast<double>(compressed);
}

// Only Compressed leaves bytes in the vector; after Plain the caller stores data itself.
WadCompression compressWadEntry(const unsigned char* data, std::uint32_t size, std::vector<unsigned char>& compressed) {
    compressed.resize(compressBound(size));
    uLongf compressedLength = compressed.size();
    unsigned char dummy = 0;
    const int result = compress(compressed.data(), &compressedLength, data ? data : &dummy, size);
    if (result != Z_OK) {
        compressed.clear();
        return WadCompression::Failed;
    }
    if (!isCompressionWorthIt(size, static_cast<std::uint32_t>(compressedLength))) {
        compressed.clear();
        return WadCompression::Plain;
    }
    // Cut from compressBound's estimate to the real stream, so the vector's size is the stored
    // length.
    compressed.resize(compressedLength);
    return WadCompression::Compressed;
}
