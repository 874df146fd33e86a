/*
 * Replicates objects and calls as a stream of commands, each a 2-bit code with its operands.
 * Commands sent without a packet of their own collect in globalPacket, which goes to every node at
 * the end of a net tick, or sooner when room runs short. Incoming messages, from the connection or
 * a playback, pass through processPacket, which reads them once as a check and once to apply them.
 * objectMap ties ids to objects, and nextObjectUID supplies the ids of unnamed spawns, so both
 * sides must draw from it in the same order.
 */
#include "NetRole.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AssertText.h"
#include "ErrorManager.h"
#include "Jov.h"
#include "JovNetwork.h"
#include "Language.h"
#include "Logger.h"
#include "NetConnection.h"
#include "RPC.h"
#include "RuntimeClassManager.h"

// Automatic ids start between 2 and 257, which leaves 1 for the root and 0 for "take the next
// one".
NetRole::NetRole(const JString& gameName, double gameVersion, const JString& playerName, std::int32_t hostMode,
                 bool isServer)
    : NetHost(gameName, gameVersion, playerName, hostMode, isServer), nextObjectUID(std::rand() % 256 + 2) {
    globalPacket.reset();
    // sendRPC uses the class index as an index into rpcCount, so the class table has to stay below
    // this bound.
    JOV_ASSERT(RuntimeClassManager::getInstance()->classArray.size()<RPCCOUNT);
    JOV_CHECK(theJov->network != nullptr, "A network role needs the network object.");
    theJov->network->THEROLE = this;
}

NetRole::~NetRole() {
    // Another role may have become the current one meanwhile; its entry is left alone.
    if (theJov->network != nullptr && theJov->network->THEROLE == this) {
        theJov->network->THEROLE = nullptr;
    }
}

// Gives the object the requested id, or the next automatic one when uid is below 1. The object
// must not have an id yet. Id 1 makes it the root, which is also linked in as a child of the role
// so that it is ticked and rendered with it.
void NetRole::registerObject(JovBase* o, std::int32_t uid) {
    JOV_ASSERT(!o->isValidUID());
    if (uid < 1) {
        o->objectUID = nextObjectUID++;
    } else {
        o->objectUID = uid;
    }
    objectMap.emplace(o->objectUID, o);
    // Code that runs on the clients as well creates the object there itself, so an announcement
    // would create it twice.
    if (bIsServer && !bExecutesOnClient) {
        sendSpawnObj(o);
    }
    if (uid == 1) {
        JOV_ASSERT_TEXT(root == nullptr, "root==NULL");
        root = o;
        addTail(o);
    }
}

// Takes the object out of the map and clears its id, but does not delete it.
void NetRole::unregisterObject(JovBase* o) {
    if (o == nullptr) {
        return;
    }
    JOV_ASSERT(o->isValidUID());
    objectMap.erase(o->objectUID);
    o->objectUID = -1;
}

// For ids that must exist: a missing one is fatal. Ids read from a message go through
// lookupObject, which answers null, so a bad message can be refused.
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

// Picks the packet, writes the code and returns the packet for the operands. Room is checked here
// only, before the command starts, so its operands have to fit within GLOBAL_PACKET_MARGIN.
Packet& NetRole::writeCode(Packet* packet, std::uint8_t code) {
    // The shared message never grows: when it runs short of room, what it
    // holds goes out at once as a message of its own, between two commands.
    if (packet == nullptr && globalPacket.capacity - globalPacket.getDataLength() < GLOBAL_PACKET_MARGIN) {
        flushGlobalState();
    }
    Packet& out = packet != nullptr ? *packet : globalPacket;
    out.doBits(code, 2);
    if (connection != nullptr) ++connection->getStats()->commandCounts[code];
    return out;
}

Packet& NetRole::writeCommand(Packet* packet, std::uint8_t code, RuntimeClass* runtimeClass) {
    Packet& out = writeCode(packet, code);
    out.doClassID(runtimeClass);
    return out;
}

// Sends no id: the receiver takes its own nextObjectUID, which has to equal the one used here.
void NetRole::sendSpawnObj(JovBase* o, Packet* packet) { writeCommand(packet, SPAWNOBJ, o->getRuntimeClass()); }

// Sends the id as well, for a receiver whose counter cannot supply it, as in a snapshot of objects
// that already exist.
void NetRole::sendSpawnNamed(JovBase* o, Packet* packet) {
    std::uint32_t uid = static_cast<std::uint32_t>(o->objectUID);
    writeCommand(packet, SPAWNNAMED, o->getRuntimeClass()).doVarInt(uid);
}

void NetRole::sendCopyObj(JovBase* o, Packet* packet) {
    std::uint32_t uid = static_cast<std::uint32_t>(o->objectUID);
    Packet& out = writeCode(packet, COPYOBJ);
    out.doVarInt(uid);
    o->netSerialize(out);
}

// Writes every spawn before the first copy, because an object's state may refer to any other
// object. With ids 5 and 9 the order is spawn 5, spawn 9, copy 5, copy 9, so a reference from 5 to
// 9 can be resolved.
void NetRole::writeSnapshot(Packet& packet) {
    std::vector<std::int32_t> uids;
    uids.reserve(objectMap.size());
    for (const auto& entry : objectMap) uids.push_back(entry.first);
    std::sort(uids.begin(), uids.end());
    for (std::int32_t uid : uids) sendSpawnNamed(objectMap.at(uid), &packet);
    for (std::int32_t uid : uids) sendCopyObj(objectMap.at(uid), &packet);
}

// Runs each frame, with network work only when a net tick is due. Incoming messages are applied
// before the children tick, and what the children send leaves in the flush after them. Commands
// collected in other frames wait for the next net tick, unless writeCode runs short of room.
void NetRole::tick(double /*time*/, double /*dt*/) {
    // tick and render set the current role to null when they end instead of restoring an earlier
    // one, so they must not be nested in those of another role.
    theJov->network->THEROLE = this;
    frameDelta = theJov->getFrameDelta();
    bNetTick = false;
    roleTime += frameDelta;
    if (roleTime >= nextNetTick) {
        // Counted from now: a long frame gives one net tick, never a burst.
        nextNetTick = roleTime + netTickPeriod;
        bNetTick = true;
        if (netPlayback) {
            // A playback takes the place of the connection and delivers at most one message per
            // net tick.
            if (Packet* const message = netPlayback->getNextPacket()) {
                processPacket(*message);
                delete message;
            }
            // Tested after the message is applied, since the last record is handed out with
            // bFinished already set.
            if (netPlayback->bFinished) quitReason = PLAYBACK_FINISHED;
        } else {
            service();
        }
    }
    JovBase::tick(roleTime, frameDelta);
    if (bNetTick) {
        flushGlobalState();
        // Keeps the counts of the net tick just ended readable while the next ones build up from
        // zero.
        std::copy(std::begin(rpcCount), std::end(rpcCount), std::begin(rpcCountLastTick));
        std::fill(std::begin(rpcCount), std::end(rpcCount), 0);
    }
    theJov->network->THEROLE = nullptr;
}

void NetRole::render() {
    theJov->network->THEROLE = this;
    JovBase::render();
    theJov->network->THEROLE = nullptr;
}

void NetRole::flushGlobalState() {
    sendToAll(&globalPacket);
    // Emptied whatever sendToAll answers, because writeCode counts on having the full room after a
    // flush.
    globalPacket.reset();
}

void NetRole::startRecording(const JString& fileName) {
    // The running recording is closed first: opening the same name again
    // would empty the file, and the old stream's buffered tail would then
    // land in the new recording.
    netRecording.reset();
    netRecording = std::make_unique<NetRecording>(fileName);
    netRecording->recordHeader(hostUID);
    // This may be called while a role is current, so the earlier value is put back at the end.
    NetRole* const previous = theJov->network->THEROLE;
    theJov->network->THEROLE = this;
    Packet snapshot(PACKET_NETWORK, -1);
    // The snapshot is the first record, so its stamp sets the playback's time offset and the world
    // is in place before later messages refer to it.
    snapshot.timeStamp = JovNetwork::getTime();
    writeSnapshot(snapshot);
    // A world too large for one message is left out rather than recorded cut.
    if (snapshot.isValid()) {
        netRecording->recordPacket(snapshot);
    } else {
        JOV_LOG("startRecording", "%s",
                "WARNING: the world is too large for one message; the recording starts without it.");
    }
    theJov->network->THEROLE = previous;
}

bool NetRole::startPlayback(const JString& fileName) {
    JOV_ASSERT(netPlayback==NULL);
    netPlayback = std::make_unique<NetPlayback>(fileName);
    // On success hostUID becomes the recorded side's id. On failure it is unchanged, and the
    // playback stays in place as finished, so the next net tick sets PLAYBACK_FINISHED.
    if (!netPlayback->playbackHeader(&hostUID)) {
        JOV_LOG("startPlayback", "'%s' is no recording of this game; nothing is played.", fileName.c_str());
        return false;
    }
    return true;
}

void NetRole::dumpObjectMap() const {
    JOV_LOG("dumpObjectMap", "%s", "Starting dump..");
    JOV_LOG("dumpObjectMap", "Map size: %d", static_cast<int>(objectMap.size()));
    for (const auto& entry : objectMap) {
        JOV_LOG("dumpObjectMap", "Object ID %d (%p) (class=%s)", static_cast<int>(entry.first),
                static_cast<const void*>(entry.second), entry.second->getRuntimeClass()->name.c_str());
    }
    JOV_LOG("dumpObjectMap", "%s", "Dump done.");
}

void NetRole::netPostReplicateGlobalAll() {
    // The pointers are copied out first, because a hook that registers or unregisters an object
    // would change the map under the loop. No hook may delete an object that is still to come.
    std::vector<JovBase*> objects;
    objects.reserve(objectMap.size());
    for (const auto& entry : objectMap) objects.push_back(entry.second);
    for (JovBase* o : objects) o->netPostReplicateGlobal();
}

JString NetRole::getQuitReasonText() const {
    Language::StringsEnum id = Language::QUITUNKNOWN;
    switch (quitReason) {
        case USER_QUIT: id = Language::QUITUSERQUIT; break;
        case DISCONNECTED: id = Language::QUITDISCONNECTED; break;
        case GAME_OVER: id = Language::QUITGAMEOVER; break;
        case PLAYBACK_FINISHED: id = Language::QUITPLAYBACKFINISHED; break;
        case EMERGENCY: id = Language::QUITEMERGENCY; break;
        default: break;
    }
    return languageText(id);
}

void NetRole::sendRPC(RPC* rpc, Packet* packet) {
    RuntimeClass* const runtimeClass = rpc->getRuntimeClass();
    rpc->netSerialize(writeCommand(packet, CMD_RPC, runtimeClass));
    ++rpcCount[runtimeClass->index];
}

bool NetRole::processPacket(Packet& packet) {
    // Recorded before the check, so the file also holds messages that are then dropped; a playback
    // passes them through the same check.
    if (netRecording) netRecording->recordPacket(packet);
    // A message takes effect whole or not at all: it is read through once
    // without effect, and applied only when every command in it is sound.
    const Packet::ReadPosition start = packet.getReadPosition();
    if (!readCommands(packet, true)) {
        packet.markInvalid();
        JOV_LOG("processPacket", "%s", "Dropped an invalid message; none of it was applied.");
        return false;
    }
    packet.setReadPosition(start);
    if (!readCommands(packet, false)) {
        // Only commands that undo one another (a call that destroys an object
        // a later command refers to) get here.
        packet.markInvalid();
        JOV_LOG("processPacket", "%s", "WARNING: dropped the rest of a message that contradicts itself.");
        return false;
    }
    return true;
}

// Reads commands until the message ends or one fails. With check set, calls are not invoked and
// spawned objects are temporary, and both are undone here whether or not the message was sound.
bool NetRole::readCommands(Packet& packet, bool check) {
    const std::int32_t savedNextObjectUID = nextObjectUID;
    bCheckingMessage = check;
    bool sound = true;
    while (sound && packet.isValid() && packet.getRemaining() > 0) {
        std::uint8_t code = 0;
        packet.doBits(code, 2);
        sound = packet.isValid() && processCommand(packet, code);
    }
    sound = sound && packet.isValid();
    bCheckingMessage = false;
    if (check) {
        // The root's copy carries the id counter, and unnamed spawns draw from it.
        nextObjectUID = savedNextObjectUID;
        dropStandIns();
    }
    return sound;
}

void NetRole::dropStandIns() {
    // Detached from one another (and from the objects they adopted) first, so
    // that deleting one takes no other with it.
    for (JovBase* o : standIns) {
        // Frees the id, which the applying pass would otherwise refuse as taken.
        objectMap.erase(o->objectUID);
        o->objectUID = -1;
        while (o->head != nullptr) o->remove(o->head);
    }
    for (JovBase* o : standIns) delete o;
    standIns.clear();
}

bool NetRole::processCommand(Packet& packet, std::int32_t command) {
    switch (command) {
        case CMD_RPC: return receiveRPC(packet);
        case SPAWNOBJ: return receiveSpawn(packet, false);
        case SPAWNNAMED: return receiveSpawn(packet, true);
        case COPYOBJ: return receiveCopy(packet);
        default: JOV_FATAL(format("Unknown packet command: %d", command));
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
    // Needed in the checking pass too: reading the arguments is what moves the packet on to the
    // next command.
    rpc->netSerialize(packet);
    if (!packet.isValid()) {
        return false;
    }
    // A client may send the server only the calls it may start.
    if (bIsServer && !rpc->bCallableOnClient) {
        JOV_LOG("processCommand", "Refused the call '%s' from a client.", runtimeClass->name.c_str());
        return false;
    }
    // The call object is deleted on return, so nothing may keep a pointer to it.
    if (!bCheckingMessage) rpc->invokeLocal();
    return true;
}

bool NetRole::receiveSpawn(Packet& packet, bool named) {
    RuntimeClass* runtimeClass = nullptr;
    packet.doClassID(runtimeClass);
    // For an unnamed spawn this is the id registerObject will hand out, so the tests below cover
    // it as well.
    std::uint32_t uid = static_cast<std::uint32_t>(nextObjectUID);
    if (named) packet.doVarInt(uid);
    if (!packet.isValid() || bIsServer) {
        return false;
    }
    if (runtimeClass == nullptr || !runtimeClass->isKindOf(JovBase::staticRuntimeClass()) || uid == 0 ||
        uid > 0x7FFFFFFFu || objectMap.count(static_cast<std::int32_t>(uid)) != 0 || (uid == 1 && root != nullptr)) {
        JOV_LOG("processCommand", "Refused a spawn of id %u.", uid);
        return false;
    }
    void* const created = runtimeClass->createObject();
    if (created == nullptr) {
        return false;
    }
    // The untyped pointer is taken as a BasicLink first and only then converted to JovBase, since
    // the two addresses need not be equal.
    JovBase* const o = static_cast<JovBase*>(static_cast<BasicLink*>(created));
    if (bCheckingMessage) {
        // A stand-in under the id, so that the rest of the message can refer to it.
        o->objectUID = static_cast<std::int32_t>(uid);
        if (!named) ++nextObjectUID;
        objectMap.emplace(o->objectUID, o);
        standIns.insert(o);
        return true;
    }
    registerObject(o, named ? static_cast<std::int32_t>(uid) : 0);
    return true;
}

bool NetRole::receiveCopy(Packet& packet) {
    std::uint32_t uid = 0;
    packet.doVarInt(uid);
    if (!packet.isValid() || bIsServer || uid == 0 || uid > 0x7FFFFFFFu) {
        return false;
    }
    JovBase* const o = lookupObject(static_cast<std::int32_t>(uid));
    if (o == nullptr) {
        return false;
    }
    if (bCheckingMessage && standIns.count(o) == 0) {
        // The state is read into a fresh object of the same class; the object
        // itself answers only for its child list.
        std::unique_ptr<JovBase> scratch(
            static_cast<JovBase*>(static_cast<BasicLink*>(o->getRuntimeClass()->createObject())));
        if (!scratch) {
            JOV_LOG("processCommand", "Refused a copy of id %u, whose class makes no objects.", uid);
            return false;
        }
        packet.standInFor = o;
        scratch->netSerialize(packet);
        packet.standInFor = nullptr;
        return packet.isValid();
    }
    o->netSerialize(packet);
    if (!packet.isValid()) {
        return false;
    }
    if (!bCheckingMessage) o->netPostReplicate();
    return true;
}
