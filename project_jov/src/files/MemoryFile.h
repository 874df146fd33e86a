#pragma once
// A whole file read into memory through the engine's file manager, from the
// data archive or the disk as the manager's mode decides. Users read data and
// size directly; no terminating zero is added.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"

class MemoryFile : public JovBase {
public:
    // An empty name gives an empty file without any lookup; a missing file is
    // fatal.
    explicit MemoryFile(const JString& name);
    ~MemoryFile() override;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // size bytes owned by the object; null for an empty file.
    unsigned char* data = nullptr;
    std::uint32_t size = 0;
};
