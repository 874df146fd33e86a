#pragma once
// The front end's fixed-size save records, field by field: each field has its
// own offset and width, integers and floats are little-endian whatever the
// machine. A record's layout is written once, as a walk over its fields that
// takes either a RecordWriter or a RecordReader, so the two directions can
// never disagree.
#include <cstddef>
#include <cstdint>

#include "NetAddress.h"

class RecordWriter {
public:
    RecordWriter(unsigned char* out, std::size_t size) : out(out), size(size) {}

    void bytes(const void* data, std::size_t count);
    void u32(std::uint32_t value);
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }
    void i64(std::int64_t value);
    void f32(float value);
    void flag(bool value, const char* /*name*/, bool /*fallback*/) { put(value ? 1 : 0); }
    void address(const NetAddress& value) { bytes(value.getBytes(), NetAddress::sizeofSockAddr); }
    // The walk's own check of the layout: the next field starts here.
    void at(std::size_t offset) const;
    std::size_t position() const { return pos; }

private:
    void put(unsigned char byte);

    unsigned char* out;
    std::size_t size;
    std::size_t pos = 0;
};

class RecordReader {
public:
    // With repair on, a flag byte other than 0 or 1 is logged as it takes
    // its fallback; without it (a random fill) it takes it silently.
    RecordReader(const unsigned char* in, std::size_t size, bool repair) : in(in), size(size), repair(repair) {}

    void bytes(void* data, std::size_t count);
    void u32(std::uint32_t& value);
    void i32(std::int32_t& value);
    void i64(std::int64_t& value);
    void f32(float& value);
    void flag(bool& value, const char* name, bool fallback);
    // Address and port; the socket address's other bytes are the platform's.
    void address(NetAddress& value);
    void at(std::size_t offset) const;
    std::size_t position() const { return pos; }

private:
    unsigned char get();

    const unsigned char* in;
    std::size_t size;
    std::size_t pos = 0;
    bool repair;
};
