#pragma once
// One datagram in flight between two emulated loop-back links: who sent it,
// where to, and its own copy of the bytes.
#include <cstdint>
#include <memory>

#include "JovBase.h"
#include "NetAddress.h"

class JovEmulatedPacket : public JovBase {
public:
    JovEmulatedPacket(const NetAddress& from, const NetAddress& to, const void* bytes, std::uint32_t length);

    NetAddress from;
    NetAddress to;
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t length;
};
