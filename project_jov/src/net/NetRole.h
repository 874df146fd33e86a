#pragma once
// The centre of replication: the map of replicated objects by id, the remote
// calls written to and applied from messages, and the execution-side flags
// that remote calls and the shared random generator consult. Reached through
// the network object's THEROLE.
#include <cstdint>
#include <unordered_map>

#include "NetHost.h"
#include "NetRandom.h"
#include "Packet.h"

class RPC;

class NetRole : public NetHost {
public:
    // Remote-call statistics are kept per class index in tables this long.
    static constexpr std::int32_t RPCCOUNT = 1024;

    // Replication commands, each written as a 2-bit code.
    enum Command : std::uint8_t { SPAWNOBJ = 0, SPAWNNAMED = 1, COPYOBJ = 2, CMD_RPC = 3 };

    // Becomes the network object's THEROLE, which must exist.
    NetRole(const JString& gameName, double gameVersion, const JString& playerName, std::int32_t hostMode,
            bool isServer);
    // Leaves THEROLE when it still points here; the registered objects are
    // not deleted (the root goes with the role's children).
    ~NetRole() override;

    // A uid below 1 takes the next id. Id 1 makes the object the root and a
    // child of the role. A server outside a call that runs on the clients
    // writes a SPAWNOBJ for it.
    void registerObject(JovBase* o, std::int32_t uid);
    // Null is ignored; the object keeps living with objectUID -1.
    void unregisterObject(JovBase* o);
    // For the program's own lookups: an unknown id is fatal.
    JovBase* findObject(std::int32_t uid) const;
    // For ids read from received data: null when unknown.
    JovBase* lookupObject(std::int32_t uid) const;

    // Append one command to packet, or to globalPacket when it is null.
    void sendSpawnObj(JovBase* o, Packet* packet = nullptr);
    void sendRPC(RPC* rpc, Packet* packet = nullptr);

    // Applies the commands of a message back to back; false when one was
    // invalid, in which case the rest is not applied.
    bool processPacket(Packet& packet) override;
    // One command whose code has been read; false when it was invalid.
    virtual bool processCommand(Packet& packet, std::int32_t command);

    bool bExecutesOnServer = false;
    bool bExecutesOnClient = false;
    JovBase* root = nullptr;
    NetRandom random;
    std::int32_t nextObjectUID;
    std::unordered_map<std::int32_t, JovBase*> objectMap;
    Packet globalPacket{PACKET_NETWORK, -1};
    std::int32_t rpcCount[RPCCOUNT] = {};
    std::int32_t rpcCountLastTick[RPCCOUNT] = {};

private:
    // The command's code and class id, into packet or globalPacket.
    Packet& writeCommand(Packet* packet, std::uint8_t code, RuntimeClass* runtimeClass);
    bool receiveRPC(Packet& packet);
};
