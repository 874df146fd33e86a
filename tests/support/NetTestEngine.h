#pragma once
// A bare engine with the network object, the class array built (class ids
// are positions in it) and, on request, a replication role: the set-up of
// packets, properties and remote calls.
//
// Header only, like TestEngine.h: it needs the engine layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JovNetwork.h"
#include "NetRole.h"
#include "Packet.h"
#include "RuntimeClassManager.h"
#include "TestEngine.h"

namespace testsupport {

// The bytes written so far.
inline std::vector<std::uint8_t> writtenBytes(const Packet& packet) {
    return std::vector<std::uint8_t>(packet.getData(), packet.getData() + packet.getDataLength());
}

// A reading packet over the given bytes.
inline std::unique_ptr<Packet> packetOf(const std::vector<std::uint8_t>& bytes, std::uint32_t flags = PACKET_NETWORK) {
    auto packet = std::make_unique<Packet>(flags, static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty())
        packet->doBytes(const_cast<std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
    packet->rewindToRead();
    return packet;
}

}  // namespace testsupport

// Over TestEngine: the network object and the class array; a replication role on request.
class NetTestEngine : public TestEngine {
protected:
    NetTestEngine() {
        RuntimeClassManager* const manager = RuntimeClassManager::getInstance();
        if (manager->classArray.empty()) manager->buildClassArray();
        network = std::make_unique<JovNetwork>();
        jov()->network = network.get();
    }
    ~NetTestEngine() override {
        role.reset();
        jov()->network = nullptr;
        network.reset();
    }

    // Becomes THEROLE.
    NetRole* makeRole(bool server) {
        role.reset();
        role = std::make_unique<NetRole>("Dodazed", 2.80, "player", 0, server);
        return role.get();
    }

    std::unique_ptr<JovNetwork> network;
    std::unique_ptr<NetRole> role;
};
