/*
 * Moves record fields between typed values and a byte buffer, each call continuing at the position
 * the last one left. Integers go through put() and get() one byte at a time, so the machine's byte
 * order never shows, and floats travel as their 32-bit patterns. Fields must therefore be walked
 * in record order, and at() checks that the walk has reached the offset the layout expects.
 */
#include "RecordCodec.h"

#include <cstring>

#include "ErrorManager.h"
#include "SealedRecord.h"

void RecordWriter::put(unsigned char byte) {
    JOV_ASSERT(pos < size);
    out[pos++] = byte;
}

void RecordWriter::bytes(const void* data, std::size_t count) {
    // Subtracting keeps the test right even for a count so large that pos + count would wrap.
    JOV_ASSERT(count <= size - pos);
    std::memcpy(out + pos, data, count);
    pos += count;
}

void RecordWriter::u32(std::uint32_t value) {
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) put(static_cast<unsigned char>(value >> (8 * i)));
}

void RecordWriter::i64(std::int64_t value) {
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) put(static_cast<unsigned char>(bits >> (8 * i)));
}

void RecordWriter::f32(float value) {
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof value, "a float is 32 bits");
    std::memcpy(&bits, &value, sizeof bits);
    u32(bits);
}

void RecordWriter::at(std::size_t offset) const { JOV_ASSERT(pos == offset); }

unsigned char RecordReader::get() {
    JOV_ASSERT(pos < size);
    return in[pos++];
}

void RecordReader::bytes(void* data, std::size_t count) {
    JOV_ASSERT(count <= size - pos);
    std::memcpy(data, in + pos, count);
    pos += count;
}

void RecordReader::u32(std::uint32_t& value) {
    value = 0;
    // Widened before the shift: a byte of 0x80 or more would not fit a signed int once shifted by
    // 24.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(get()) << (8 * i);
}

void RecordReader::i32(std::int32_t& value) {
    std::uint32_t bits;
    u32(bits);
    value = static_cast<std::int32_t>(bits);
}

void RecordReader::i64(std::int64_t& value) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(get()) << (8 * i);
    value = static_cast<std::int64_t>(bits);
}

void RecordReader::f32(float& value) {
    std::uint32_t bits;
    u32(bits);
    std::memcpy(&value, &bits, sizeof value);
}

void RecordReader::flag(bool& value, const char* name, bool fallback) {
    const unsigned char byte = get();
    if (byte <= 1) {
        value = byte == 1;
        return;
    }
    value = fallback;
    if (repair) logFieldReset(name);
}

void RecordReader::address(NetAddress& value) {
    // The whole socket address is consumed, keeping the position in step with the writer; bytes 1F
    // 90 at 2-3 give port 8080.
    unsigned char raw[NetAddress::sizeofSockAddr];
    bytes(raw, sizeof raw);
    // Port and address stand in network order at bytes 2-3 and 4-7.
    const std::uint16_t port = std::uint16_t(raw[2] << 8 | raw[3]);
    const std::uint32_t ip =
        std::uint32_t(raw[4]) << 24 | std::uint32_t(raw[5]) << 16 | std::uint32_t(raw[6]) << 8 | std::uint32_t(raw[7]);
    value = NetAddress(ip, port);
}

void RecordReader::at(std::size_t offset) const { JOV_ASSERT(pos == offset); }
