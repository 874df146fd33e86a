#include "NetRole.h"

#include <cstdlib>
#include <memory>

#include "AssertText.h"
#include "ErrorManager.h"
#include "Jov.h"
#include "JovNetwork.h"
#include "Logger.h"
#include "RPC.h"
#include "RuntimeClassManager.h"

NetRole::NetRole(const JString& gameName, double gameVersion, const JString& playerName, std::int32_t hostMode,
                 bool isServer)
    : NetHost(gameName, gameVersion, playerName, hostMode, isServer), nextObjectUID(std::rand() % 256 + 2) {
    globalPacket.reset();
    JOV_ASSERT(RuntimeClassManager::getInstance()->classArray.size()<RPCCOUNT);
    JOV_CHECK(theJov->network != nullptr, "A network role needs the network object.");
    theJov->network->THEROLE = this;
}

NetRole::~NetRole() {
    if (theJov->network != nullptr && theJov->network->THEROLE == this) {
        theJov->network->THEROLE = nullptr;
    }
}

void NetRole::registerObject(JovBase* o, std::int32_t uid) {
    JOV_ASSERT(!o->isValidUID());
    if (uid < 1) {
        o->objectUID = nextObjectUID++;
    } else {
        o->objectUID = uid;
    }
    objectMap.emplace(o->objectUID, o);
    if (bIsServer && !bExecutesOnClient) {
        sendSpawnObj(o);
    }
    if (uid == 1) {
        JOV_ASSERT_TEXT(root == nullptr, "root==NULL");
        root = o;
        addTail(o);
    }
}

void NetRole::unregisterObject(JovBase* o) {
    if (o == nullptr) {
        return;
    }
    JOV_ASSERT(o->isValidUID());
    objectMap.erase(o->objectUID);
    o->objectUID = -1;
}

JovBase* NetRole::findObject(std::int32_t uid) const {
    JovBase* const o = lookupObject(uid);
    if (o == nullptr) {
        JOV_FATAL(format("Could not find object ID %d", uid));
    }
    return o;
}

JovBase* NetRole::lookupObject(std::int32_t uid) const {
    const auto found = objectMap.find(uid);
    return found != objectMap.end() ? found->second : nullptr;
}

Packet& NetRole::writeCommand(Packet* packet, std::uint8_t code, RuntimeClass* runtimeClass) {
    Packet& out = packet != nullptr ? *packet : globalPacket;
    out.doBits(code, 2);
    out.doClassID(runtimeClass);
    return out;
}

void NetRole::sendSpawnObj(JovBase* o, Packet* packet) {
    writeCommand(packet, SPAWNOBJ, o->getRuntimeClass());
}

void NetRole::sendRPC(RPC* rpc, Packet* packet) {
    RuntimeClass* const runtimeClass = rpc->getRuntimeClass();
    rpc->netSerialize(writeCommand(packet, CMD_RPC, runtimeClass));
    ++rpcCount[runtimeClass->index];
}

bool NetRole::processPacket(Packet& packet) {
    while (packet.isValid() && packet.getRemaining() > 0) {
        std::uint8_t code = 0;
        packet.doBits(code, 2);
        if (!packet.isValid() || !processCommand(packet, code)) {
            packet.markInvalid();
            JOV_LOG("processPacket", "%s", "Dropped the rest of an invalid message.");
            return false;
        }
    }
    return packet.isValid();
}

bool NetRole::processCommand(Packet& packet, std::int32_t command) {
    switch (command) {
        case CMD_RPC:
            return receiveRPC(packet);
        case SPAWNOBJ:
        case SPAWNNAMED:
        case COPYOBJ:
            // Object spawning and copying are not applied by this role yet.
            return false;
        default:
            JOV_FATAL(format("Unknown packet command: %d", command));
    }
}

bool NetRole::receiveRPC(Packet& packet) {
    RuntimeClass* runtimeClass = nullptr;
    packet.doClassID(runtimeClass);
    if (runtimeClass == nullptr || !runtimeClass->isKindOf(RPC::staticRuntimeClass())) {
        return false;
    }
    std::unique_ptr<RPC> rpc(static_cast<RPC*>(runtimeClass->createObject()));
    if (!rpc) {
        return false;
    }
    rpc->netSerialize(packet);
    if (!packet.isValid()) {
        return false;
    }
    // A client may send the server only the calls it may start.
    if (bIsServer && !rpc->bCallableOnClient) {
        JOV_LOG("processCommand", "Refused the call '%s' from a client.", runtimeClass->name.c_str());
        return false;
    }
    rpc->invokeLocal();
    return true;
}
