#include "NetHost.h"

#include "Logger.h"

NetHost::NetHost(const JString& gameName, double gameVersion, const JString& playerName, std::int32_t hostMode,
                 bool isServer)
    : gameName(gameName), gameVersion(gameVersion), playerName(playerName), hostMode(hostMode), bIsServer(isServer) {
    JOV_LOG("NetHost", "Creating %s host...", isServer ? "SERVER" : "CLIENT");
}

bool NetHost::processPacket(Packet& /*packet*/) {
    return true;
}
