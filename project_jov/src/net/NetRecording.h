#pragma once
// Writes the messages a replication role applies into a file: a 52-byte
// header (the application id and version, zero-filled to 32 and 16 bytes,
// then the recording side's host id), then one record per message: its time
// stamp as a double, its length and its bytes, all little-endian. A file
// that does not open leaves a recording that writes nothing.
#include <cstdint>
#include <memory>

#include "FileStream.h"
#include "JString.h"
#include "JovBase.h"

class Packet;

class NetRecording : public JovBase {
public:
    static constexpr int NAME_FIELD = 32;
    static constexpr int VERSION_FIELD = 16;
    static constexpr int HEADER_SIZE = NAME_FIELD + VERSION_FIELD + 4;

    explicit NetRecording(const JString& fileName);

    void recordHeader(std::uint32_t hostUID);
    // The packet's whole data (written bytes, or everything received), from
    // its start; the packet is not changed.
    void recordPacket(const Packet& packet);

    std::unique_ptr<FileStream> stream;
};
