#pragma once
// Reads a sealed save file the long way, with zlib, so that the tests see
// the bytes on disk rather than what the engine's reader makes of them.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "TestSupport.h"

namespace sealedfile {

// The header's id and version texts, the stored size and the record.
struct Contents {
    std::string id;
    std::string version;
    std::uint32_t storedSize = 0;
    std::string record;
};

inline Contents read(const std::string& path) {
    const std::string file = testsupport::readWholeFile(path);
    Contents contents;
    if (file.size() < 68) {
        ADD_FAILURE() << path << " is " << file.size() << " bytes, shorter than a sealed file's header";
        return contents;
    }
    contents.id = file.substr(0, 32).c_str();
    contents.version = file.substr(32, 16).c_str();
    for (int i = 0; i < 4; ++i) contents.storedSize |= std::uint32_t(std::uint8_t(file[64 + i])) << (8 * i);
    contents.record.resize(contents.storedSize);
    uLongf length = contents.storedSize;
    const int status = uncompress(reinterpret_cast<Bytef*>(&contents.record[0]), &length,
                                  reinterpret_cast<const Bytef*>(file.data() + 68), uLong(file.size() - 68));
    EXPECT_EQ(status, Z_OK) << path;
    EXPECT_EQ(length, contents.storedSize) << path;
    return contents;
}

// Little-endian fields of a record.
inline std::int32_t int32At(const std::string& record, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(std::uint8_t(record[offset + i])) << (8 * i);
    return std::int32_t(value);
}

}  // namespace sealedfile
