/*
 * Checks how remote calls on game objects are written, received, refused and nested, with a single
 * role playing both server and client. On the sending side a test makes a call, compares the bytes
 * left in the role's globalPacket with the expected message and looks at the object tree for the
 * local effect. On the receiving side a call is serialized into a packet of its own, rewound and
 * given to processPacket on the same role, after bIsServer is cleared where client behaviour is
 * wanted. Role, packet and the two execution flags are shared through a test, so the packet is
 * reset before a fresh byte comparison.
 */
#include "RPC.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ExpectFatal.h"
#include "JovBase.h"
#include "NetTestEngine.h"
#include "PropertyContainer.h"
#include "RPC_JovBase_add.h"
#include "RPC_JovBase_clear.h"
#include "RPC_JovBase_remove.h"
#include "RPC_JovBase_setState.h"
#include "RPC_JovBase_setStateRaw.h"
#include "RPC_RootObjectBase_destroyObject.h"
#include "RPC_RootObjectBase_randomSeed.h"
#include "RootObjectBase.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::writtenBytes;

// Counts the notifications, so that a full state change can be told from a raw one, which must not
// notify.
class Counting : public JovBase {
public:
    void onStateChange() override { ++changes; }
    int changes = 0;
};

// Messages carry the class index as one byte. Reading it at run time keeps the expected bytes
// independent of the order in which classes get their indices.
std::uint8_t indexOf(RuntimeClass* c) { return static_cast<std::uint8_t>(c->index); }

// A server with a root (id 1) and two replicated objects under it.
class RPCTest : public NetTestEngine {
protected:
    // The explicit ids 1, 5 and 6 are the object bytes seen in the expected messages below. The
    // reset at the end drops anything the registrations queued, so each test compares from an
    // empty packet.
    void SetUp() override {
        server = makeRole(true);
        root = new RootObjectBase;
        server->registerObject(root, 1);
        parent = new Counting;
        child = new Counting;
        server->registerObject(parent, 5);
        server->registerObject(child, 6);
        root->addTail(parent);
        root->addTail(child);
        server->globalPacket.reset();
    }
    // The lookup has to come first: when a test destroyed the child, id 6 no longer finds it and
    // the && stops before the dangling pointer is read.
    void TearDown() override {
        // A child taken out of every list goes back under the root.
        if (server->lookupObject(6) == child && child->owner == nullptr) root->addTail(child);
    }

    // Moves the child from the root to the parent, here only.
    void childUnderParent() {
        // The child is unlinked first because it has one owner at a time. These are plain list
        // calls, so nothing is queued and later packet comparisons see the tested call alone.
        root->remove(child);
        parent->addTail(child);
    }

    // One call as the server writes it, read back on this role.
    bool receive(RPC& rpc) {
        // The separate packet keeps the serialized call out of globalPacket, so a test can still
        // assert that receiving queued nothing. The rewind turns the packet from writing to
        // reading.
        Packet message(PACKET_NETWORK, 256);
        role->sendRPC(&rpc, &message);
        message.rewindToRead();
        return role->processPacket(message);
    }
    // Flips the flag on the existing role; the objects, their ids and any queued bytes stay as
    // they were.
    void becomeClient() { server->bIsServer = false; }

    NetRole* server = nullptr;
    RootObjectBase* root = nullptr;
    Counting* parent = nullptr;
    Counting* child = nullptr;
};

TEST_F(RPCTest, ServerSendsACallOnceAndRunsItHere) {
    root->remove(child);
    parent->rpcAdd(child);
    EXPECT_EQ(child->owner, parent);
    const std::uint8_t add = indexOf(RPC_JovBase_add::staticRuntimeClass());
    // After the leading 0x03 come the class index, the target (parent, id 5) and the argument
    // (child, id 6).
    EXPECT_EQ(writtenBytes(server->globalPacket), (Bytes{0x03, add, 0x05, 0x06}));
    EXPECT_EQ(server->rpcCount[add], 1);

    // Inside a call that runs on the clients too, each client makes the
    // nested call itself: nothing is sent.
    server->globalPacket.reset();
    server->bExecutesOnServer = server->bExecutesOnClient = true;
    parent->rpcRemove(child);
    // The child is now registered but has no owner, which is the state TearDown repairs.
    EXPECT_EQ(child->owner, nullptr);
    EXPECT_EQ(server->globalPacket.getDataLength(), 0);
}

TEST_F(RPCTest, NestedCallsFollowTheOuterCallAndTheFlagsComeBack) {
    childUnderParent();
    // The replicated child is destroyed through the root inside the clear.
    parent->rpcClear();
    // Destroying the child is a call of its own and would queue a message if made from outside, as
    // DeletingAReplicatedObjectGoesThroughTheRoot shows. Here just the three bytes of the clear
    // may appear, and both flags must be down again afterwards.
    EXPECT_EQ(parent->head, nullptr);
    EXPECT_EQ(server->lookupObject(6), nullptr);
    EXPECT_FALSE(server->bExecutesOnServer);
    EXPECT_FALSE(server->bExecutesOnClient);
    EXPECT_EQ(writtenBytes(server->globalPacket),
              (Bytes{0x03, indexOf(RPC_JovBase_clear::staticRuntimeClass()), 0x05}));
}

TEST_F(RPCTest, ClientRunsReceivedCallsWithoutSendingThem) {
    childUnderParent();
    becomeClient();
    // The call object is built by hand because parent->rpcClear() is fatal on a client.
    RPC_JovBase_clear clear(parent);
    EXPECT_TRUE(receive(clear));
    EXPECT_EQ(parent->head, nullptr);
    EXPECT_EQ(server->lookupObject(6), nullptr);
    EXPECT_EQ(server->globalPacket.getDataLength(), 0);
    EXPECT_FALSE(server->bExecutesOnServer);

    // A call whose flags give this side nothing is read and dropped.
    RPC nothing;
    // True means that the message was well formed and consumed, not that something ran.
    EXPECT_TRUE(receive(nothing));
}

TEST_F(RPCTest, ReceivedCallsAreCheckedBeforeTheyRun) {
    auto* stranger = new JovBase;  // in a list of its own
    server->registerObject(stranger, 8);
    // This builds the chain root, child (6), stranger (8), which the cases on list membership rely
    // on.
    child->addTail(stranger);
    struct Case {
        const char* what;
        Bytes message;
        bool asServer;
    };
    const std::uint8_t add = indexOf(RPC_JovBase_add::staticRuntimeClass());
    const std::uint8_t remove = indexOf(RPC_JovBase_remove::staticRuntimeClass());
    const std::uint8_t clear = indexOf(RPC_JovBase_clear::staticRuntimeClass());
    // In "parent below the child", 6 would go under 8 although 8 already hangs under 6, closing a
    // loop. "Child of another object" asks 5 to remove 8, which belongs to 6. "Cut short" has the
    // target but lacks the child argument.
    const Case cases[] = {
        {"class that is no call", {0x03, indexOf(JovBase::staticRuntimeClass()), 0x05}, false},
        {"class index unknown", {0x03, 0x7F, 0x05}, false},
        {"unknown target", {0x03, clear, 0x2A}, false},
        {"null target", {0x03, clear, 0x00}, false},
        {"cut short", {0x03, add, 0x05}, false},
        {"child already in a list", {0x03, add, 0x05, 0x08}, false},
        {"parent below the child", {0x03, add, 0x08, 0x06}, false},
        {"child of another object", {0x03, remove, 0x05, 0x08}, false},
        {"call a client may not start, at the server", {0x03, clear, 0x06}, true},
        {"object spawning is not applied here", {0x00, 0x02}, false},
    };
    for (const Case& c : cases) {
        server->bIsServer = c.asServer;
        auto message = testsupport::packetOf(c.message);
        // Refusal shows twice, in the result and in the packet turning invalid. The tree is
        // compared after each case, so a partly applied message is reported under the case that
        // caused it.
        EXPECT_FALSE(server->processPacket(*message)) << c.what;
        EXPECT_FALSE(message->isValid()) << c.what;
        EXPECT_EQ(stranger->owner, child) << c.what;
        EXPECT_EQ(child->owner, root) << c.what;
        EXPECT_EQ(child->head, stranger) << c.what;
    }
    EXPECT_NE(logText().find("processPacket(): Dropped an invalid message; none of it was applied."),
              std::string::npos);
    // This line comes from the one case run as the server; the quoted name is that of the clear
    // call.
    EXPECT_NE(logText().find("Refused the call '_ae3f6255' from a client."), std::string::npos);
}

TEST_F(RPCTest, ReplicatedStateChange) {
    // With no delay the state is applied within the call and notifies once.
    parent->rpcSetState(4, 0.0);
    EXPECT_EQ(parent->state, 4u);
    EXPECT_EQ(parent->changes, 1);

    parent->rpcSetState(7, 2.0);
    EXPECT_EQ(parent->state, 4u);
    EXPECT_DOUBLE_EQ(parent->stateLeft, 2.0);
    // The tick uses up the whole delay of 2.0, so the pending 7 takes effect.
    parent->tick(0.0, 2.0);
    EXPECT_EQ(parent->state, 7u);

    // A client keeps the change pending until the server's state arrives.
    becomeClient();
    RPC_JovBase_setState later(child, 3, 2.0);
    EXPECT_TRUE(receive(later));
    EXPECT_EQ(child->state, 0u);
    EXPECT_DOUBLE_EQ(child->stateLeft, 999999.0);
    EXPECT_EQ(child->stateGoto, 3u);
    // A call without delay is applied at once, even on a client that still has a change pending.
    RPC_JovBase_setState now(child, 2, 0.0);
    EXPECT_TRUE(receive(now));
    EXPECT_EQ(child->state, 2u);

    // The raw form sets the number alone.
    child->timeInState = 1.25;
    // Taken after the earlier changes, so the comparison below sees the raw call's effect alone.
    // The time is set to a nonzero value beforehand so that a reset would show.
    const int changes = child->changes;
    RPC_JovBase_setStateRaw raw(child, 9);
    EXPECT_TRUE(receive(raw));
    EXPECT_EQ(child->state, 9u);
    EXPECT_EQ(child->timeInState, 1.25);
    EXPECT_EQ(child->changes, changes);
}

TEST_F(RPCTest, RootSeedsTheSharedGeneratorOnEverySide) {
    root->rpcRandomSeed(5489);
    // 5489 is 0x1571, sent as four bytes with the lowest first: 71 15 00 00. The 0x01 before it is
    // the root's id.
    EXPECT_EQ(
        writtenBytes(server->globalPacket),
        (Bytes{0x03, indexOf(RPC_RootObjectBase_randomSeed::staticRuntimeClass()), 0x01, 0x71, 0x15, 0x00, 0x00}));
    server->bExecutesOnServer = server->bExecutesOnClient = true;
    EXPECT_EQ(server->random.getI(4294967295u), 3499211612u);
    server->bExecutesOnServer = server->bExecutesOnClient = false;

    becomeClient();
    RPC_RootObjectBase_randomSeed seed(root, 5489);
    EXPECT_TRUE(receive(seed));
    server->bExecutesOnServer = server->bExecutesOnClient = true;
    // The generator has already given one number above. Getting the same first number again proves
    // that the received call reseeded it.
    EXPECT_EQ(server->random.getI(4294967295u), 3499211612u);
    server->bExecutesOnServer = server->bExecutesOnClient = false;
}

TEST_F(RPCTest, DeletingAReplicatedObjectGoesThroughTheRoot) {
    child->deleteMe();
    EXPECT_EQ(server->lookupObject(6), nullptr);
    // The parent is what remains under the root. In the message below the root (1) is the target
    // and the child (6) the argument.
    EXPECT_EQ(root->getCount(), 1);
    EXPECT_EQ(writtenBytes(server->globalPacket),
              (Bytes{0x03, indexOf(RPC_RootObjectBase_destroyObject::staticRuntimeClass()), 0x01, 0x06}));

    // An object the role does not know is deleted at once.
    auto* local = new JovBase;
    parent->addTail(local);
    server->globalPacket.reset();
    local->deleteMe();
    EXPECT_EQ(parent->head, nullptr);
    EXPECT_EQ(server->globalPacket.getDataLength(), 0);
}

TEST_F(RPCTest, RegisteringObjects) {
    EXPECT_EQ(server->root, root);
    EXPECT_EQ(root->owner, server);
    const std::int32_t next = server->nextObjectUID;
    EXPECT_GE(next, 2);
    EXPECT_LE(next, 257);

    std::vector<std::unique_ptr<JovBase>> objects;
    for (int i = 0; i < 3; ++i) objects.push_back(std::make_unique<JovBase>());
    // Id 0 asks the role to hand out its next id, while an explicit id such as 57 leaves the
    // counter where it was. That is why the counter ends at next + 1 after two registrations.
    server->registerObject(objects[0].get(), 0);
    EXPECT_EQ(objects[0]->objectUID, next);
    EXPECT_EQ(writtenBytes(server->globalPacket), (Bytes{0x00, indexOf(JovBase::staticRuntimeClass())}));
    server->globalPacket.reset();
    server->registerObject(objects[1].get(), 57);
    EXPECT_EQ(objects[1]->objectUID, 57);
    EXPECT_EQ(server->nextObjectUID, next + 1);
    EXPECT_EQ(server->findObject(57), objects[1].get());
    // Inside a call that runs everywhere every side registers its own copy.
    server->globalPacket.reset();
    server->bExecutesOnClient = true;
    server->registerObject(objects[2].get(), 0);
    EXPECT_EQ(server->globalPacket.getDataLength(), 0);
    server->bExecutesOnClient = false;

    // Each object must be unregistered before its unique_ptr deletes it, since deleting a
    // registered object is fatal.
    for (auto& o : objects) {
        server->unregisterObject(o.get());
        EXPECT_EQ(o->objectUID, -1);
    }
    server->unregisterObject(nullptr);

    // The root's state carries the role's counter as an unsigned varint.
    std::unique_ptr<PropertyContainer> properties(root->getProperties());
    Packet p(PACKET_NETWORK, 32);
    properties->netSerializeProperty(p);
    Packet counter(PACKET_NETWORK, 8);
    std::uint32_t next32 = static_cast<std::uint32_t>(server->nextObjectUID);
    counter.doVarInt(next32);
    const Bytes bytes = writtenBytes(p);
    const Bytes tail = writtenBytes(counter);
    ASSERT_GE(bytes.size(), tail.size() + 3);
    // The counter is the last thing in the root's state, so comparing the end of the bytes is
    // enough, whatever precedes it.
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
}

// The name ends in DeathTest so that GoogleTest runs this suite ahead of the ordinary ones.
class RPCDeathTest : public RPCTest {};

TEST_F(RPCDeathTest, ClientsMayNotStartCallsAndReplicatedObjectsAreNotDeletedDirectly) {
    using ::testing::HasSubstr;
    EXPECT_JOV_FATAL(
        {
            becomeClient();
            parent->rpcClear();
        },
        HasSubstr("Error: Can't call '_ae3f6255' client-side.\n Function: executeRemotely()"));
    EXPECT_JOV_FATAL(
        {
            becomeClient();
            child->deleteMe();
        },
        HasSubstr("Can't call '_4472ef3a' client-side."));
    EXPECT_JOV_FATAL(delete child, HasSubstr("Error: Deletion of registered object 6 is not allowed (use NETDELETE "
                                             "instead).\n Function: ~JovBase()"));
    EXPECT_JOV_FATAL(server->findObject(9), HasSubstr("Could not find object ID 9\n Function: findObject()"));
    // The child already holds id 6, and an object may not be registered a second time.
    EXPECT_JOV_FATAL(server->registerObject(child, 0), HasSubstr("Statement: !o->isValidUID()"));
    // Id 1 belongs to the root, and SetUp has already filled that place.
    EXPECT_JOV_FATAL(server->registerObject(new JovBase, 1), HasSubstr("Statement: root==NULL"));
}

}  // namespace
