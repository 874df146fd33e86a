#pragma once
// The engine's network subsystem object: the current replication role,
// THEROLE, which is null whenever no replicated game runs (then every object
// stays local), and the loop-back emulation. With bEmulateLocalhost set (the
// default), connections bound to 127.0.0.1 become in-memory links that talk
// through a queue of datagrams here, each link known by the port handed out
// by allocateEmulatedPort.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "BasicLink.h"
#include "JString.h"
#include "NetAddress.h"
#include "RuntimeClass.h"

class NetRole;

class JovNetwork {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Like a real network the queue holds only so much: past this many
    // datagrams or bytes in flight, the link with the most bytes queued loses
    // its oldest datagram, so one flooding link cannot push out the others.
    static constexpr std::int32_t MAX_EMULATED_PACKETS = 4096;
    static constexpr std::uint32_t MAX_EMULATED_BYTES = 8u << 20;
    // The largest payload an IPv4 UDP datagram can carry.
    static constexpr std::uint32_t MAX_DATAGRAM = 65507;
    // The game's UDP port unless the configuration names another.
    static constexpr std::int32_t DEFAULT_PORT = 23006;

    // Reads bEmulateLocalhost and port from the section JovNetwork of the
    // engine's configuration (each written with its default when absent).
    JovNetwork();
    JovNetwork(const JovNetwork&) = delete;
    JovNetwork& operator=(const JovNetwork&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    // Deletes every datagram still queued; THEROLE is not touched.
    virtual ~JovNetwork();

    // The role of the engine's network object; null without an engine, a
    // network object or a role.
    static NetRole* getCurrentRole();
    // The engine time in seconds; 0 before the engine has a time keeper.
    static double getTime();

    // The next emulated port; wraps in 16 bits.
    std::uint16_t allocateEmulatedPort();
    // Queues a copy; any destination is accepted. A length no datagram can
    // have is refused (false).
    bool sendEmulatedPacket(NetAddress from, NetAddress to, const void* data, std::uint32_t length);
    // The oldest datagram for to: its sender, and its bytes cut to capacity,
    // as a datagram socket cuts what does not fit. False when none is queued.
    bool receiveEmulatedPacket(NetAddress& sender, const NetAddress& to, void* buffer, std::uint32_t capacity,
                               std::uint32_t& length);
    // Drops every queued datagram addressed to a link that is closing: no one
    // can take them any more. What the link sent stays in flight, as on a
    // network, so a closing host's last DISCONNECT notices still arrive.
    void flushEmulatedPackets(const NetAddress& address);
    std::int32_t getEmulatedPacketCount() const { return emulatedPacketCount; }
    std::uint32_t getEmulatedByteCount() const { return emulatedByteCount; }

    // The platform's text for an error number.
    static JString getErrorText(int code);

    bool bEmulateLocalhost = false;
    std::int32_t port = DEFAULT_PORT;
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
    // Drops the oldest datagram of the link holding the most bytes.
    void evictEmulatedPacket();
    static std::uint64_t endpointKey(const NetAddress& address);

    std::int32_t emulatedPacketCount = 0;
    std::uint32_t emulatedByteCount = 0;
    // What each sending link holds in the queue (bytes plus a cost per
    // datagram).
    std::unordered_map<std::uint64_t, std::uint32_t> bytesBySender;
};
