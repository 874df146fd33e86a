#pragma once
// The byte layout of a WAD archive (version 2), kept apart from the file
// handling so that the reader, the builder, the archive tool and the fuzz
// targets share one set of checks. All integers are 32-bit little-endian.
//
//   0        version (2)
//   4        entry count N, unsigned
//   8+92*i   directory record i: 80-byte name field, offset, size, storedSize
//   8+92*N   the stored bytes of the entries
//
// Nothing here reports or ends the program: a check answers false and says
// why in its problem text, and the caller decides what a bad archive means.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "JString.h"

constexpr std::uint32_t WAD_VERSION = 2;
constexpr std::uint32_t WAD_HEADER_SIZE = 8;
constexpr std::uint32_t WAD_RECORD_SIZE = 92;
constexpr std::uint32_t WAD_NAME_FIELD_SIZE = 80;
// Longest name that still leaves room for its terminator in the name field.
constexpr std::uint32_t WAD_MAX_NAME_LENGTH = WAD_NAME_FIELD_SIZE - 1;
// Name fields are stored XORed with this byte. Its high bit is set so that a
// masked name is told apart from a plain one by its first byte.
constexpr std::uint8_t WAD_NAME_MASK = 0xA7;
// An entry is stored compressed only when that saves more than 5 %.
constexpr double WAD_COMPRESSION_THRESHOLD = 0.95;

// One directory record as it sits in the file.
struct WadRecord {
    JString name;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::uint32_t storedSize = 0;

    bool isCompressed() const { return storedSize != size; }
};

std::uint32_t readLittleEndian32(const unsigned char* bytes);
void writeLittleEndian32(unsigned char* bytes, std::uint32_t value);

// The two header fields; a field that the header is too short to hold reads
// as 0. The count is unsigned: a count with its high bit set is no empty
// directory but one that cannot fit in the archive.
struct WadHeader {
    std::uint32_t version = 0;
    std::uint32_t count = 0;
};
WadHeader decodeWadHeader(const unsigned char* header, std::size_t headerLength);

// Whether an archive of archiveLength bytes holds the whole header. Asked
// before the version, so that a cut or empty file is called too short rather
// than of the wrong version.
bool checkWadLength(std::uint64_t archiveLength, JString& problem);

// The number of directory records to read, once the header and the whole
// directory are known to fit in the archive.
bool checkWadDirectory(const WadHeader& header, std::uint64_t archiveLength, std::uint32_t& recordCount,
                       JString& problem);

// Reads one 92-byte record. A name field without a terminator is refused.
bool decodeWadRecord(const unsigned char* record, WadRecord& out, JString& problem);

// Fills 92 bytes with the record: the name, its terminator, filler from
// rand() % 255, the whole field masked. The name must fit (see above).
void encodeWadRecord(const WadRecord& record, unsigned char* out);

// Whether the record's stored bytes lie inside an archive of archiveLength
// bytes and, for a compressed record, whether its stream could inflate to its
// size at all (so that a damaged size never makes the reader allocate more
// than the stream can fill).
bool checkWadRecord(const WadRecord& record, std::uint64_t archiveLength, JString& problem);

// The most bytes a zlib stream of streamLength bytes can inflate to.
std::uint64_t maxInflatedLength(std::uint64_t streamLength);

// Inflates a compressed record's stored bytes into out, which holds exactly
// record.size bytes. Fails unless the stream inflates to exactly that many.
bool inflateWadEntry(const WadRecord& record, const unsigned char* stored, unsigned char* out, JString& problem);

// The builder's rule: compress at zlib's default level and keep the result
// only when it is below 95 % of the plain length. Compressed leaves the
// stream in compressed; Plain (and Failed, when zlib refuses) empty it.
enum class WadCompression { Compressed, Plain, Failed };
WadCompression compressWadEntry(const unsigned char* data, std::uint32_t size, std::vector<unsigned char>& compressed);

// The 95 % test on its own: both lengths as floats, the plain length times
// 0.95 in double precision, compressed only when that is greater.
bool isCompressionWorthIt(std::uint32_t plainLength, std::uint32_t compressedLength);
