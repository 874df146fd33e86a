#pragma once
// The centre of replication: the map of replicated objects by id, the remote
// calls written to and applied from messages, and the execution-side flags
// that remote calls and the shared random generator consult. Reached through
// the network object's THEROLE.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "NetHost.h"
#include "NetPlayback.h"
#include "NetRandom.h"
#include "NetRecording.h"
#include "Packet.h"

class FontQuad;
class RPC;
class V3;

class NetRole : public NetHost {
public:
    // Remote-call statistics are kept per class index in tables this long.
    static constexpr std::int32_t RPCCOUNT = 1024;
    // Room kept free in globalPacket for the next command; one command
    // (an object's state, a call) is far smaller.
    static constexpr std::int32_t GLOBAL_PACKET_MARGIN = 16 * 1024;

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
    void sendSpawnNamed(JovBase* o, Packet* packet = nullptr);
    void sendCopyObj(JovBase* o, Packet* packet = nullptr);
    void sendRPC(RPC* rpc, Packet* packet = nullptr);
    // The whole object map: every object spawned by id, lowest first, then
    // every object's state in the same order, so that references resolve.
    void writeSnapshot(Packet& packet);

    // The role's own clock advances by the engine's frame delta; every
    // netTickPeriod of it the host is serviced, the role and its children
    // tick, and what was written into globalPacket goes to every node.
    // THEROLE points here for the duration.
    void tick(double time, double dt) override;
    void render() override;
    // Sends globalPacket to every node now and empties it.
    void flushGlobalState() override;

    // Records every message applied from now on, after a snapshot of the
    // whole object map; replaces a running recording.
    void startRecording(const JString& fileName);
    // From the next net tick on, the recording's messages take the place of
    // the network. False when the file is not a recording of this
    // application (nothing is played then).
    bool startPlayback(const JString& fileName);

    // A column of text about the role, its connection and its nodes from
    // position downward, and three traffic graphs; only while bit 0x200 of
    // the engine's debugLevel is set.
    virtual void drawDebugOverlay(V3 position, FontQuad* font);

    // The map, one log line an object.
    void dumpObjectMap() const;
    // netPostReplicateGlobal on every registered object; the map may change
    // meanwhile.
    void netPostReplicateGlobalAll();
    // The text of quitReason in the current language.
    JString getQuitReasonText() const;

    // Applies the commands of a message back to back, once all of them have
    // been read through and found sound; false, with nothing applied, when
    // one was invalid.
    bool processPacket(Packet& packet) override;
    // One command whose code has been read; false when it was invalid. While
    // bCheckingMessage is set it only reads and checks the command.
    virtual bool processCommand(Packet& packet, std::int32_t command);

    // Values of quitReason; the role itself sets only PLAYBACK_FINISHED.
    enum QuitReason : std::int32_t {
        USER_QUIT = 1,
        DISCONNECTED = 2,
        GAME_OVER = 3,
        PLAYBACK_FINISHED = 4,
        EMERGENCY = 7
    };

    bool bExecutesOnServer = false;
    bool bExecutesOnClient = false;
    JovBase* root = nullptr;
    NetRandom random;
    std::int32_t nextObjectUID;
    std::int32_t quitReason = 0;
    std::unordered_map<std::int32_t, JovBase*> objectMap;
    std::unique_ptr<NetRecording> netRecording;
    std::unique_ptr<NetPlayback> netPlayback;
    Packet globalPacket{PACKET_NETWORK, -1};
    // Set while a received message is read through before it is applied.
    bool bCheckingMessage = false;
    bool bNetTick = false;
    double roleTime = 0.0;
    double frameDelta = 0.0;
    double nextNetTick = 0.0;
    double netTickPeriod = 0.05;
    std::int32_t rpcCount[RPCCOUNT] = {};
    std::int32_t rpcCountLastTick[RPCCOUNT] = {};

private:
    // Every command of the message from the packet's read position; with
    // check set, nothing takes effect and the role is left as it was.
    bool readCommands(Packet& packet, bool check);
    // A check's stand-ins for the objects a message spawns leave the map and
    // are deleted.
    void dropStandIns();
    // The command's code, counted in the connection's statistics, into
    // packet or globalPacket.
    Packet& writeCode(Packet* packet, std::uint8_t code);
    // The command's code and class id.
    Packet& writeCommand(Packet* packet, std::uint8_t code, RuntimeClass* runtimeClass);
    bool receiveRPC(Packet& packet);
    // A spawn read from a message: an object of a class that has one, under
    // an id that is free. Only a server's messages spawn objects.
    bool receiveSpawn(Packet& packet, bool named);
    bool receiveCopy(Packet& packet);

    std::unordered_set<JovBase*> standIns;
};
