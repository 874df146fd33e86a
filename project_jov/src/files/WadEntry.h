#pragma once
// One name in the file manager's directory: where an archive holds it, or, in
// building mode, which archive it will be written to.
#include <cstdint>

#include "JString.h"

struct WadEntry {
    JString name;
    // The archive file, exactly as passed to FileManager::useWad.
    JString wadName;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    // Equal to size for a plain entry; the zlib stream's length otherwise.
    std::uint32_t storedSize = 0;
};
