#pragma once
// One end of a networked game: the server or a client. Only what the
// replication role builds on so far: its identity and the message slot.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"

class Packet;

class NetHost : public JovBase {
public:
    // hostMode 4 is a host that counts itself as having one node.
    NetHost(const JString& gameName, double gameVersion, const JString& playerName, std::int32_t hostMode,
            bool isServer);

    // Applies one complete incoming message. False when the message was
    // malformed and the rest of it was dropped.
    virtual bool processPacket(Packet& packet);
    // Sends the commands collected for every node at once.
    virtual void flushGlobalState() {}

    JString gameName;
    double gameVersion;
    JString playerName;
    std::int32_t hostMode;
    bool bIsServer;
};
