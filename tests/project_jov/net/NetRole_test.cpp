// The replication role: its net tick, replication between a server and two
// clients over the emulated loop-back, and what it refuses from the wire.
#include "NetRole.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "HostTest.h"
#include "NetTestEngine.h"
#include "RPC.h"
#include "RPC_RootObjectBase_destroyObject.h"
#include "RPC_RootObjectBase_randomSeed.h"
#include "RootObjectBase.h"
#include "RuntimeClassManager.h"

// A call a client may start, which runs on the server only, and counts its
// runs; registered like the engine's calls, so outside the unnamed namespace.
class RPC_RoleTestServerCall : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    RPC_RoleTestServerCall() : RPC(1 | 4) {}
    RuntimeClass* getRuntimeClass() const override;
    void call() override { ++runs; }
    // Static because a receiving role runs the call from its bytes, not on the object that was
    // written, so a count kept in the object would be lost. The test sets it to 0 before each
    // role.
    static inline int runs = 0;
};
JOV_IMPLEMENT_RUNTIME_CLASS(RPC_RoleTestServerCall, RPC::staticRuntimeClass(),
                            (createRuntimeObject<RPC, RPC_RoleTestServerCall>))

namespace {

using testsupport::LOOPBACK_IP;
using testsupport::packetOf;
using testsupport::writtenBytes;

// A role with its own emulated link; a server sends every joining client
// the whole object map, as an application would.
class TestRole : public NetRole {
public:
    explicit TestRole(bool server) : NetRole("Dodazed", 2.80, server ? "srv" : "cli", 0, server) {
        // The port is given as 0; clients later join at connection->address as read back from this
        // object. The role is told that it owns the connection, so the test does not delete it.
        connection = new NetConnection(NetAddress(LOOPBACK_IP, 0));
        bOwnsConnection = true;
        // The server needs room for both clients, while a client has one peer, the server.
        maxNodes = server ? 4 : 1;
        if (server) hostUID = 0x5EC0DE;
    }
    // The guard keeps a client from sending its own map. The snapshot goes only to the node that
    // joined: a client that already holds the objects would refuse a second spawn of the same ids.
    void onNodeConnected(Node* node) override {
        if (!bIsServer) return;
        Packet snapshot(PACKET_NETWORK, -1);
        writeSnapshot(snapshot);
        sendMessage(&snapshot, node);
    }
};

class RoleTest : public HostTest {
protected:
    // This body runs before the base fixture is torn down, so the network no longer points at a
    // role while the base's members are destroyed.
    ~RoleTest() override { network->THEROLE = nullptr; }

    // One engine frame of the given length for every role.
    void frame(const std::vector<NetRole*>& roles, double delta = 0.05) {
        // The virtual clock counts milliseconds and the engine timer seconds, so both must move by
        // the same step: 0.05 advances the clock by 50 and frameStart by 0.05. The roles then tick
        // in list order.
        time.clock.advance(static_cast<std::uint32_t>(delta * 1000.0));
        jov()->timer.previousFrameStart = jov()->timer.frameStart;
        jov()->timer.frameStart += delta;
        for (NetRole* r : roles) r->tick(0.0, 0.0);
    }
    // Deletes the current role with the objects its messages spawned that
    // no list owns (the root goes with the role).
    void dropSpawned() { discard(role); }
    // Works on an empty pointer too. THEROLE is cleared and each ownerless object gets id -1
    // before its delete, so that it no longer looks registered while the map is being walked; an
    // erase from the map at that point would break the loop. Objects with an owner are left to
    // that owner, since deleting them here would free them twice. The map keeps the deleted
    // pointers, so the role must be reset right afterwards.
    void discard(std::unique_ptr<NetRole>& r) {
        network->THEROLE = nullptr;
        if (r) {
            for (const auto& entry : r->objectMap) {
                if (entry.second->owner == nullptr) {
                    entry.second->objectUID = -1;
                    delete entry.second;
                }
            }
        }
        r.reset();
    }
    static std::unique_ptr<NetRole> newRole(bool server) {
        return std::make_unique<NetRole>("Dodazed", 2.80, server ? "srv" : "cli", 0, server);
    }
    // A message of hand-written commands.
    static std::unique_ptr<Packet> message(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& commands,
                                           RuntimeClass* runtimeClass = JovBase::staticRuntimeClass()) {
        auto p = std::make_unique<Packet>(PACKET_NETWORK, 256);
        for (auto [code, uid] : commands) {
            // Writes just the fields a command has. {SPAWNNAMED, 5} becomes the 2-bit code, the
            // class and the id 5; {COPYOBJ, 40} becomes the code and the id, with no state after
            // it; for SPAWNOBJ the pair's number is ignored.
            p->doBits(code, 2);
            if (code != NetRole::COPYOBJ) p->doClassID(runtimeClass);
            if (code != NetRole::SPAWNOBJ) p->doVarInt(uid);
        }
        p->rewindToRead();
        return p;
    }
};

TEST_F(RoleTest, NetTicksFollowTheRolesOwnClock) {
    NetRole* r = makeRole(true);
    // Net ticks are 0.05 s apart, counted from the one that ran. At 0.02 the next is set to 0.07,
    // so the frame at 0.04 has none. The frame at 0.24 is late, and the next is 0.24 + 0.05 =
    // 0.29, not 0.12.
    frame({r}, 0.02);
    EXPECT_TRUE(r->bNetTick) << "the first tick is a net tick";
    EXPECT_DOUBLE_EQ(r->nextNetTick, 0.07);
    frame({r}, 0.02);
    EXPECT_FALSE(r->bNetTick);
    frame({r}, 0.2);
    EXPECT_TRUE(r->bNetTick);
    EXPECT_DOUBLE_EQ(r->nextNetTick, 0.29) << "no catching up after a long frame";
    EXPECT_EQ(network->THEROLE, nullptr) << "set only while the role ticks";
}

TEST_F(RoleTest, AServerAndTwoClientsReplicate) {
    TestRole server(true);
    auto* root = new RootObjectBase;
    server.registerObject(root, 1);
    auto* ship = new JovBase;
    root->addTail(ship);
    // Id 0 lets the role choose the number, so the test must read ship->objectUID instead of
    // assuming one.
    server.registerObject(ship, 0);
    ship->state = 7;
    TestRole client1(false);
    TestRole client2(false);
    client1.sendConnect(server.connection->address);
    client2.sendConnect(server.connection->address);
    const std::vector<NetRole*> all = {&server, &client1, &client2};
    // Joining needs several frames: the connect must reach the server and the snapshot must come
    // back before a client has a root.
    for (int i = 0; i < 6; ++i) frame(all);

    for (TestRole* client : {&client1, &client2}) {
        ASSERT_NE(client->root, nullptr);
        // Ownership on the client mirrors the server's: the role owns the root and the root owns
        // the ship, so deleting the client frees both.
        EXPECT_EQ(client->root->owner, client);
        JovBase* copy = client->lookupObject(ship->objectUID);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->state, 7u);
        EXPECT_EQ(copy->owner, client->root);
        EXPECT_EQ(client->nextObjectUID, server.nextObjectUID) << "the counter travels with the root";
    }
    ship->state = 9;
    // With no packet given, the copy goes into the shared message, which a later net tick sends to
    // both clients.
    server.sendCopyObj(ship);
    for (int i = 0; i < 3; ++i) frame(all);
    EXPECT_EQ(client1.lookupObject(ship->objectUID)->state, 9u);
    EXPECT_EQ(client2.lookupObject(ship->objectUID)->state, 9u);

    // One seed call from the server: the same numbers on every side.
    network->THEROLE = &server;
    // The call goes through THEROLE, so the server must be the current role here. It seeds the
    // server's own generator as well as the clients', which is why draws[0] can serve as the
    // reference below.
    root->randomSeed(5489);
    network->THEROLE = nullptr;
    for (int i = 0; i < 3; ++i) frame(all);
    std::vector<std::vector<std::uint32_t>> draws;
    for (NetRole* r : all) {
        network->THEROLE = r;
        // A draw asserts both flags on the current role, so each role is made current and flagged
        // just for its own draws. The flags are cleared again before the next role's turn.
        r->bExecutesOnServer = r->bExecutesOnClient = true;
        EXPECT_EQ(r->random.getI(4294967295u), 3499211612u) << "the published first number";
        draws.emplace_back();
        for (int i = 0; i < 5; ++i) draws.back().push_back(r->random.getI(1000));
        r->bExecutesOnServer = r->bExecutesOnClient = false;
    }
    EXPECT_EQ(draws[1], draws[0]);
    EXPECT_EQ(draws[2], draws[0]);
    network->THEROLE = nullptr;
    // The count may be in the current bucket or in the total, so the sum of both is tested.
    EXPECT_GT(server.connection->getStats()->commandCounts[NetRole::COPYOBJ] +
                  server.connection->statsTotal.commandCounts[NetRole::COPYOBJ],
              0u);
}

TEST_F(RoleTest, ReceivedCommandsThatBreakTheRulesAreRefused) {
    NetRole* client = makeRole(false);
    using C = NetRole::Command;
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint8_t, std::uint32_t>> commands;
        // Objects left in the map after the refusal. It is 0 even where the first spawn was valid,
        // because a refused message takes its earlier spawns back.
        std::size_t mapped;
    };
    const Case cases[] = {
        // The first spawn goes with the message it came in.
        {"a second spawn of one id", {{C::SPAWNNAMED, 5}, {C::SPAWNNAMED, 5}}, 0},
        {"a second root", {{C::SPAWNNAMED, 1}, {C::SPAWNNAMED, 1}}, 0},
        {"a copy of an unknown id", {{C::COPYOBJ, 40}}, 0},
        {"id 0", {{C::SPAWNNAMED, 0}}, 0},
    };
    for (const Case& c : cases) {
        // The previous round's role goes with its objects before makeRole puts a new one in its
        // place, so no case sees ids left by another.
        dropSpawned();
        client = makeRole(false);
        auto m = message(c.commands);
        EXPECT_FALSE(client->processPacket(*m)) << c.what;
        EXPECT_EQ(client->objectMap.size(), c.mapped) << c.what;
    }
    dropSpawned();
    client = makeRole(false);
    // A class that makes no engine object.
    auto m = message({{C::SPAWNOBJ, 0}}, JovNetwork::staticRuntimeClass());
    EXPECT_FALSE(client->processPacket(*m));
    EXPECT_TRUE(client->objectMap.empty());

    // A server takes no spawns and no copies from its clients.
    NetRole* server = makeRole(true);
    auto spawn = message({{C::SPAWNOBJ, 0}});
    EXPECT_FALSE(server->processPacket(*spawn));
    auto copy = message({{C::COPYOBJ, 1}});
    auto* root = new RootObjectBase;
    // The server holds id 1 before it reads the copy of id 1, so the refusal comes from the
    // direction of the command and not from an unknown id.
    server->registerObject(root, 1);
    EXPECT_FALSE(server->processPacket(*copy));
    EXPECT_EQ(server->objectMap.size(), 1u);
    dropSpawned();
}

// Cut anywhere, a message changes nothing on the client; whole, every
// command in it applies, a copy that lists the children the object already
// has among them.
TEST_F(RoleTest, AMessageTakesEffectWholeOrNotAtAll) {
    auto server = newRole(true);
    auto* root = new RootObjectBase;
    server->registerObject(root, 1);
    auto* ship = new JovBase;
    root->addTail(ship);
    server->registerObject(ship, 2);
    Packet snapshot(PACKET_NETWORK, -1);
    server->writeSnapshot(snapshot);
    // The starting state of each client below: the root as id 1 with the ship, id 2, as its only
    // child.
    const std::vector<std::uint8_t> known = writtenBytes(snapshot);

    // A seed call first, as the measured fault had it, then a new object,
    // the root's list with it, and the new object's state.
    auto* wing = new JovBase;
    root->addTail(wing);
    server->registerObject(wing, 9);
    wing->state = 5;
    Packet m(PACKET_NETWORK, -1);
    RPC_RootObjectBase_randomSeed seed(root, 77);
    server->sendRPC(&seed, &m);
    // The spawn must precede the root's copy, because that copy lists id 9 as a child and an id
    // the client does not know is refused.
    server->sendSpawnNamed(wing, &m);
    server->sendCopyObj(root, &m);
    server->sendCopyObj(wing, &m);
    const std::vector<std::uint8_t> whole = writtenBytes(m);

    int refused = 0;
    // Each length gets a new client, so one cut cannot affect the next. The last round passes the
    // whole message and must be applied.
    for (std::size_t cut = 1; cut <= whole.size(); ++cut) {
        auto client = newRole(false);
        // Seed 1 leaves 1 in mt[0], so a seed call that ran too early from a cut message would
        // show as 77.
        client->random.seed(1);
        ASSERT_TRUE(client->processPacket(*packetOf(known)));
        const auto mapBefore = client->objectMap;
        const NetRandom randomBefore = client->random;
        const std::int32_t nextBefore = client->nextObjectUID;
        // The registry also counts the server's objects, so only its change across processPacket
        // has a meaning.
        const std::int32_t objectsBefore = jov()->objectRegistry.getCount();
        JovBase* const clientShip = client->lookupObject(2);
        ASSERT_NE(clientShip, nullptr);

        const bool applied = client->processPacket(*packetOf({whole.begin(), whole.begin() + cut}));
        if (cut == whole.size()) {
            ASSERT_TRUE(applied);
            EXPECT_EQ(client->random.mt[0], 77u);
            JovBase* const clientWing = client->lookupObject(9);
            ASSERT_NE(clientWing, nullptr);
            EXPECT_EQ(clientWing->state, 5u);
            EXPECT_EQ(client->root->head, clientShip);
            EXPECT_EQ(client->root->tail, clientWing);
        } else if (!applied) {
            // A cut that falls exactly between two commands leaves a shorter message that is
            // whole, and the client may accept it. Such cuts are neither counted nor compared
            // here.
            ++refused;
            EXPECT_EQ(client->objectMap, mapBefore) << cut;
            EXPECT_EQ(std::memcmp(client->random.mt, randomBefore.mt, sizeof randomBefore.mt), 0) << cut;
            EXPECT_EQ(client->random.mti, randomBefore.mti) << cut;
            EXPECT_EQ(client->nextObjectUID, nextBefore) << cut;
            EXPECT_EQ(jov()->objectRegistry.getCount(), objectsBefore) << cut << ": stand-ins left behind";
            EXPECT_EQ(client->root->head, clientShip) << cut;
            EXPECT_EQ(client->root->tail, clientShip) << cut;
        }
        discard(client);
    }
    // Guards the loop itself: if most cuts were accepted, the comparisons above would hardly run
    // and the test would prove little.
    EXPECT_GT(refused, static_cast<int>(whole.size()) / 2);
    discard(server);
}

// Who may make a call run where: a server runs from its clients only the
// calls a client may start; a client runs a server's call only where the
// call's bits say.
TEST_F(RoleTest, ReceivedCallsRunWhereTheirDirectionSays) {
    auto writer = newRole(true);
    auto* writerRoot = new RootObjectBase;
    writer->registerObject(writerRoot, 1);
    // The call is a temporary that lives until the lambda returns, so its bytes are taken out here
    // and can be given to several roles later.
    auto call = [&](RPC&& rpc) {
        Packet p(PACKET_NETWORK, 64);
        writer->sendRPC(&rpc, &p);
        return writtenBytes(p);
    };
    const auto seed = call(RPC_RootObjectBase_randomSeed(writerRoot, 77));
    const auto destroyRoot = call(RPC_RootObjectBase_destroyObject(writerRoot, writerRoot));
    const auto serverCall = call(RPC_RoleTestServerCall());

    for (bool server : {true, false}) {
        auto r = newRole(server);
        auto* root = new RootObjectBase;
        // A call carries its objects as ids. Using id 1, as the writer did, makes the received
        // calls resolve to this role's own root.
        r->registerObject(root, 1);
        r->random.seed(1);
        RPC_RoleTestServerCall::runs = 0;

        // The same bytes are refused by a server and run by a client, so mt[0] stays 1 on the
        // server and becomes 77 on the client.
        EXPECT_EQ(r->processPacket(*packetOf(seed)), !server) << server;
        EXPECT_EQ(r->random.mt[0], server ? 1u : 77u) << server;
        // Both sides accept this message. The client reads the call without running it, so a call
        // meant for the other side is not an error there.
        EXPECT_EQ(r->processPacket(*packetOf(serverCall)), true) << server;
        EXPECT_EQ(RPC_RoleTestServerCall::runs, server ? 1 : 0) << server;
        if (server) {
            EXPECT_FALSE(r->processPacket(*packetOf(destroyRoot)));
            EXPECT_EQ(r->root, root) << "a client never destroys the root";
            EXPECT_EQ(r->lookupObject(1), root);
        }
        discard(r);
    }
    discard(writer);
}

TEST_F(RoleTest, DeletingTheRoleClearsTheNetworksRole) {
    auto first = newRole(false);
    EXPECT_EQ(network->THEROLE, first.get());
    // A new role makes itself the current one, so first is no longer current when it is deleted
    // and must leave the pointer alone.
    auto second = newRole(false);
    first.reset();
    EXPECT_EQ(network->THEROLE, second.get()) << "another role's pointer stays";
    second.reset();
    EXPECT_EQ(network->THEROLE, nullptr);
}

// A world larger than a default packet: the snapshot grows the caller's
// packet and arrives whole.
TEST_F(RoleTest, ASnapshotGrowsThePacketItIsWrittenInto) {
    auto server = newRole(true);
    auto* root = new RootObjectBase;
    server->registerObject(root, 1);
    constexpr int COUNT = 8000;
    for (int i = 0; i < COUNT; ++i) {
        auto* o = new JovBase;
        root->addTail(o);
        // The ids are chosen by the role and must come out distinct, or the client's map would not
        // reach COUNT + 1 entries, the root included.
        server->registerObject(o, 0);
        o->state = static_cast<std::uint32_t>(i);
    }
    Packet p(PACKET_NETWORK, -1);
    server->writeSnapshot(p);
    ASSERT_TRUE(p.isValid());
    EXPECT_GT(p.getDataLength(), Packet::DEFAULT_CAPACITY);
    const std::vector<std::uint8_t> bytes = writtenBytes(p);
    // The last child carries state 7999; finding that value on the client shows that the end of
    // the long message arrived too.
    const JovBase* const last = static_cast<const JovBase*>(root->tail);

    auto client = newRole(false);
    ASSERT_TRUE(client->processPacket(*packetOf(bytes)));
    EXPECT_EQ(client->objectMap.size(), static_cast<std::size_t>(COUNT + 1));
    ASSERT_NE(client->root, nullptr);
    EXPECT_EQ(client->root->getCount(), COUNT);
    const JovBase* const copy = client->lookupObject(last->objectUID);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->state, static_cast<std::uint32_t>(COUNT - 1));
    discard(client);
    discard(server);
}

TEST_F(RoleTest, SnapshotSpawnsEveryObjectBeforeAnyState) {
    NetRole* server = makeRole(true);
    std::vector<JovBase*> objects;
    // Registered out of order on purpose, so that the order 1, 3, 7 read below must come from the
    // snapshot and not from the order of registration. Id 1 gets the root class.
    for (std::int32_t uid : {7, 1, 3}) {
        objects.push_back(uid == 1 ? new RootObjectBase : new JovBase);
        server->registerObject(objects.back(), uid);
    }
    Packet p(PACKET_NETWORK, -1);
    server->writeSnapshot(p);
    p.rewindToRead();
    std::vector<std::uint32_t> spawned;
    // Reads the message by hand in the order it was written: a 2-bit code, the class and the id.
    // Skipping one of them would misread what follows.
    for (int i = 0; i < 3; ++i) {
        std::uint8_t code = 0;
        p.doBits(code, 2);
        EXPECT_EQ(code, NetRole::SPAWNNAMED);
        RuntimeClass* c = nullptr;
        p.doClassID(c);
        std::uint32_t uid = 0;
        p.doVarInt(uid);
        spawned.push_back(uid);
    }
    EXPECT_EQ(spawned, (std::vector<std::uint32_t>{1, 3, 7}));
    // Had a state been mixed in between the spawns, a list naming a later object could not be
    // resolved; the first copy therefore comes only after the third spawn.
    std::uint8_t code = 0;
    p.doBits(code, 2);
    EXPECT_EQ(code, NetRole::COPYOBJ);
    std::uint32_t first = 0;
    p.doVarInt(first);
    EXPECT_EQ(first, 1u);

    // These objects are in no list, so they are deleted here, before makeRole replaces the role
    // that maps them.
    dropSpawned();
    Packet empty(PACKET_NETWORK, 16);
    makeRole(false)->writeSnapshot(empty);
    EXPECT_EQ(empty.getDataLength(), 0);
}

// Thousands of commands between two net ticks: the shared message goes out
// in parts instead of overflowing, and the client applies every command.
TEST_F(RoleTest, TheSharedMessageGoesOutEarlyInsteadOfOverflowing) {
    TestRole server(true);
    auto* root = new RootObjectBase;
    server.registerObject(root, 1);
    TestRole client(false);
    client.sendConnect(server.connection->address);
    for (int i = 0; i < 4; ++i) frame({&server, &client});
    ASSERT_EQ(server.nodes.getCount(), 1);
    // As the server's own objects would, while it ticks.
    network->THEROLE = &server;
    // No role ticks during this loop, so sendCopyObj itself has to send the message off whenever
    // it gets too full. The state changes each time, which lets the check below tell the last copy
    // from the others.
    for (int i = 0; i < 20000; ++i) {
        root->state = static_cast<std::uint32_t>(i);
        server.sendCopyObj(root);
    }
    network->THEROLE = nullptr;
    EXPECT_LT(server.globalPacket.getDataLength(), server.globalPacket.capacity);
    // The parts follow one another over the link, so many more frames are run than for a single
    // copy.
    for (int i = 0; i < 40; ++i) frame({&server, &client});
    ASSERT_NE(client.root, nullptr);
    EXPECT_EQ(client.root->state, 19999u) << "the last copy arrived";
    EXPECT_EQ(logText().find("invalid message"), std::string::npos) << "every part was read whole";
}

TEST_F(RoleTest, QuitReasonTexts) {
    NetRole* r = makeRole(false);
    // Reasons 1 to 4 and 7 have texts of their own; 0 and the gap at 5 and 6 share the text for an
    // unknown reason.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Quit for an unknown reason."}, {5, "Quit for an unknown reason."}, {6, "Quit for an unknown reason."},
        {1, "User requested exit."},        {2, "Disconnected from server."},   {3, "Game over."},
        {4, "Playback finished."},          {7, "Emergency exit requested."},
    };
    for (auto [reason, text] : cases) {
        r->quitReason = reason;
        EXPECT_EQ(r->getQuitReasonText(), text) << reason;
    }
}

}  // namespace
