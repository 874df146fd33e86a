#pragma once
// The engine's network subsystem object: the current replication role,
// THEROLE, which is null whenever no replicated game runs (then every object
// stays local), and the loop-back emulation. With bEmulateLocalhost set (the
// default), connections bound to 127.0.0.1 become in-memory links that talk
// through a queue of datagrams here, each link known by the port handed out
// by allocateEmulatedPort.
#include <cstddef>
#include <cstdint>

#include "JString.h"
#include "BasicLink.h"
#include "NetAddress.h"
#include "RuntimeClass.h"

class NetRole;

class JovNetwork {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Like a real network the queue holds only so much: past this many
    // datagrams in flight the oldest are dropped.
    static constexpr std::int32_t MAX_EMULATED_PACKETS = 4096;

    // Reads bEmulateLocalhost from the section JovNetwork of the engine's
    // configuration (written "Yes" when absent).
    JovNetwork();
    JovNetwork(const JovNetwork&) = delete;
    JovNetwork& operator=(const JovNetwork&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    // Deletes every datagram still queued; THEROLE is not touched.
    virtual ~JovNetwork();

    // The role of the engine's network object; null without an engine, a
    // network object or a role.
    static NetRole* getCurrentRole();

    // The next emulated port; wraps in 16 bits.
    std::uint16_t allocateEmulatedPort();
    // Queues a copy; any destination is accepted.
    void sendEmulatedPacket(NetAddress from, NetAddress to, const void* data, std::uint32_t length);
    // The oldest datagram for to: its sender, and its bytes cut to capacity,
    // as a datagram socket cuts what does not fit. False when none is queued.
    bool receiveEmulatedPacket(NetAddress& sender, const NetAddress& to, void* buffer, std::uint32_t capacity,
                               std::uint32_t& length);
    // Drops every queued datagram sent by the address.
    void flushEmulatedPackets(const NetAddress& address);
    std::int32_t getEmulatedPacketCount() const { return emulatedPacketCount; }

    // The platform's text for an error number.
    static JString getErrorText(int code);

    bool bEmulateLocalhost = false;
    NetRole* THEROLE = nullptr;
    std::uint16_t nextEmulatedPort = 1;
    // Owns the datagrams in flight, oldest first. A plain list head: the
    // queue itself is no engine object.
    BasicLink emulatedPackets;
    // Datagrams the bound on the queue has dropped.
    std::uint32_t droppedEmulatedPackets = 0;

private:
    // Unlinks and deletes one queued datagram.
    void dropEmulatedPacket(BasicLink* node);

    std::int32_t emulatedPacketCount = 0;
};
