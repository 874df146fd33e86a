#include "JovNetwork.h"

#include <cstring>

#include "Jov.h"
#include "JovEmulatedPacket.h"
#include "Logger.h"
#include "MemoryIniFile.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovNetwork, nullptr, nullptr)

namespace {

JovEmulatedPacket* packetOf(BasicLink* node) {
    return static_cast<JovEmulatedPacket*>(node);
}

}  // namespace

JovNetwork::JovNetwork() {
    JOV_LOG("JovNetwork", "%s", "Starting...");
    const JString section = getRuntimeClass()->name;
    bEmulateLocalhost = true;
    MemoryIniFile* config = theJov->config;
    if (config != nullptr) {
        if (!config->hasKey(section, "bEmulateLocalhost")) config->setBool(section, "bEmulateLocalhost", true);
        bEmulateLocalhost = config->getBool(section, "bEmulateLocalhost");
    }
    JOV_LOG("JovNetwork", "%s", "Done.");
}

JovNetwork::~JovNetwork() {
    JOV_LOG("~JovNetwork", "%s", "Cleaning up...");
    JOV_LOG("~JovNetwork", "%s", "Done.");
}

NetRole* JovNetwork::getCurrentRole() {
    if (theJov == nullptr || theJov->network == nullptr) {
        return nullptr;
    }
    return theJov->network->THEROLE;
}

std::uint16_t JovNetwork::allocateEmulatedPort() {
    return nextEmulatedPort++;
}

void JovNetwork::sendEmulatedPacket(NetAddress from, NetAddress to, const void* data, std::uint32_t length) {
    while (emulatedPacketCount >= MAX_EMULATED_PACKETS) {
        dropEmulatedPacket(emulatedPackets.head);
        ++droppedEmulatedPackets;
    }
    emulatedPackets.addTail(new JovEmulatedPacket(from, to, data, length));
    ++emulatedPacketCount;
}

bool JovNetwork::receiveEmulatedPacket(NetAddress& sender, const NetAddress& to, void* buffer,
                                       std::uint32_t capacity, std::uint32_t& length) {
    for (BasicLink* node = emulatedPackets.head; node != nullptr; node = node->next) {
        JovEmulatedPacket* packet = packetOf(node);
        if (!packet->to.isSameEndpoint(to)) continue;
        sender = packet->from;
        length = packet->length < capacity ? packet->length : capacity;
        if (length > 0) std::memcpy(buffer, packet->data.get(), length);
        dropEmulatedPacket(packet);
        return true;
    }
    return false;
}

void JovNetwork::flushEmulatedPackets(const NetAddress& address) {
    for (BasicLink* node = emulatedPackets.head; node != nullptr;) {
        BasicLink* const next = node->next;
        if (packetOf(node)->from.isSameEndpoint(address)) dropEmulatedPacket(node);
        node = next;
    }
    JOV_LOG("flushEmulatedPackets", "Flushed packets for %s, queue length is now %d.", address.toString().c_str(),
            static_cast<int>(emulatedPacketCount));
}

void JovNetwork::dropEmulatedPacket(BasicLink* node) {
    delete packetOf(node);
    --emulatedPacketCount;
}

JString JovNetwork::getErrorText(int code) {
    char text[256];
    // The GNU form returns the text, not always in the buffer.
    return JString(strerror_r(code, text, sizeof text));
}
