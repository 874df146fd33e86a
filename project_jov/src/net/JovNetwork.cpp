/*
 * Reads the network settings and carries datagrams between emulated links through one in-memory
 * queue. Sending appends a copy at the tail, and receiving searches from the head, so each
 * destination gets its datagrams in sending order. The packet count, byte count and per-sender
 * charges mirror the queue: sendEmulatedPacket raises them and dropEmulatedPacket lowers them, so
 * every removal while the object is in use has to go through the latter. Nothing here takes a
 * lock.
 */
#include "JovNetwork.h"

#include <cstring>

#include "Jov.h"
#include "JovEmulatedPacket.h"
#include "Logger.h"
#include "MemoryIniFile.h"
#include "TimeKeeper.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovNetwork, nullptr, nullptr)

namespace {

JovEmulatedPacket* packetOf(BasicLink* node) { return static_cast<JovEmulatedPacket*>(node); }

}  // namespace

JovNetwork::JovNetwork() {
    JOV_LOG("JovNetwork", "%s", "Starting...");
    const JString section = getRuntimeClass()->name;
    // The field itself starts as false; setting it here keeps emulation on when there is no
    // configuration.
    bEmulateLocalhost = true;
    MemoryIniFile* config = theJov->config;
    if (config != nullptr) {
        // The file lists a section's newest key first: the port is read
        // first so that the long-standing setting keeps its place on top.
        if (!config->hasKey(section, "port")) config->setInt(section, "port", DEFAULT_PORT);
        port = config->getInt(section, "port");
        // An out-of-range port is replaced in memory only; the configuration keeps what it held.
        if (port < 0 || port > 0xFFFF) port = DEFAULT_PORT;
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

double JovNetwork::getTime() {
    if (theJov == nullptr || theJov->timeKeeper == nullptr) {
        return 0.0;
    }
    return theJov->timeKeeper->getTime();
}

// Hands out the value before the increment, so the first port is 1 and 65535 is followed by 0.
std::uint16_t JovNetwork::allocateEmulatedPort() { return nextEmulatedPort++; }

namespace {

// What a queued datagram costs its sender beyond its bytes, so that a flood
// of empty datagrams also counts.
constexpr std::uint32_t DATAGRAM_COST = 64;

}  // namespace

std::uint64_t JovNetwork::endpointKey(const NetAddress& address) {
    return static_cast<std::uint64_t>(address.getIP()) << 16 | address.getPort();
}

bool JovNetwork::sendEmulatedPacket(NetAddress from, NetAddress to, const void* data, std::uint32_t length) {
    // This bound also guarantees that the loop below ends: any accepted length fits an empty
    // queue, so eviction always finds a datagram to drop.
    if (length > MAX_DATAGRAM) {
        return false;
    }
    while (emulatedPacketCount >= MAX_EMULATED_PACKETS || emulatedByteCount + length > MAX_EMULATED_BYTES) {
        evictEmulatedPacket();
        ++droppedEmulatedPackets;
    }
    emulatedPackets.addTail(new JovEmulatedPacket(from, to, data, length));
    ++emulatedPacketCount;
    emulatedByteCount += length;
    // A sender's first datagram creates its entry at 0; 100 bytes are charged as 164.
    bytesBySender[endpointKey(from)] += length + DATAGRAM_COST;
    return true;
}

void JovNetwork::evictEmulatedPacket() {
    std::uint64_t biggest = 0;
    std::uint32_t most = 0;
    for (const auto& entry : bytesBySender) {
        // With >=, the first entry is taken even against the starting 0, and a tie goes to the
        // entry visited last.
        if (entry.second >= most) {
            biggest = entry.first;
            most = entry.second;
        }
    }
    // Walking from the head makes the first match the sender's oldest datagram. One exists as long
    // as the charges agree with the queue, since an entry is erased with its last datagram.
    for (BasicLink* node = emulatedPackets.head; node != nullptr; node = node->next) {
        if (endpointKey(packetOf(node)->from) == biggest) {
            dropEmulatedPacket(node);
            return;
        }
    }
    dropEmulatedPacket(emulatedPackets.head);
}

bool JovNetwork::receiveEmulatedPacket(NetAddress& sender, const NetAddress& to, void* buffer, std::uint32_t capacity,
                                       std::uint32_t& length) {
    for (BasicLink* node = emulatedPackets.head; node != nullptr; node = node->next) {
        JovEmulatedPacket* packet = packetOf(node);
        if (!packet->to.isSameEndpoint(to)) continue;
        sender = packet->from;
        // Bytes beyond capacity are lost, because the whole datagram is dropped below.
        length = packet->length < capacity ? packet->length : capacity;
        if (length > 0) std::memcpy(buffer, packet->data.get(), length);
        // Sender, length and bytes must be copied out before this, as it deletes the packet.
        dropEmulatedPacket(packet);
        return true;
    }
    return false;
}

void JovNetwork::flushEmulatedPackets(const NetAddress& address) {
    for (BasicLink* node = emulatedPackets.head; node != nullptr;) {
        // Taken before the drop, which deletes node and its link.
        BasicLink* const next = node->next;
        if (packetOf(node)->to.isSameEndpoint(address)) dropEmulatedPacket(node);
        node = next;
    }
    JOV_LOG("flushEmulatedPackets", "Flushed packets for %s, queue length is now %d.", address.toString().c_str(),
            static_cast<int>(emulatedPacketCount));
}

void JovNetwork::dropEmulatedPacket(BasicLink* node) {
    JovEmulatedPacket* const packet = packetOf(node);
    const auto sender = bytesBySender.find(endpointKey(packet->from));
    if (sender != bytesBySender.end()) {
        // Must subtract exactly what sendEmulatedPacket added. Each datagram costs at least 64, so
        // the charge reaches 0 only when the sender has none left.
        sender->second -= packet->length + DATAGRAM_COST;
        if (sender->second == 0) bytesBySender.erase(sender);
    }
    emulatedByteCount -= packet->length;
    --emulatedPacketCount;
    delete packet;
}

JString JovNetwork::getErrorText(int code) {
    char text[256];
    // The GNU form returns the text, not always in the buffer.
    return JString(strerror_r(code, text, sizeof text));
}
