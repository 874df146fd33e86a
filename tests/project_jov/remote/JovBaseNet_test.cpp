// An engine object's state on the wire: its properties, the debug marker and
// its children as object references; and a weak reference's target.
#include <gtest/gtest.h>

#include <cinttypes>
#include <memory>
#include <vector>

#include "JovBase.h"
#include "NetTestEngine.h"
#include "PropertyContainer.h"
#include "PropertyInt.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::writtenBytes;

// Gives each test a writer with three children, of which the first and last are registered under
// ids 5 and 7 and the middle one has no id. The writer's values are picked to be easy to follow on
// the wire: 1.0 survives the half float exactly, and stateLeft is non-zero so that its absence
// shows.
class JovBaseNetTest : public NetTestEngine {
protected:
    void SetUp() override {
        role = makeRole(false);
        for (int i = 0; i < 3; ++i) {
            children[i] = new JovBase;
            writer.addTail(children[i]);
        }
        role->registerObject(children[0], 5);
        role->registerObject(children[2], 7);
        writer.state = 3;
        writer.timeInState = 1.0;
        writer.stateLeft = 4.0;
    }
    void TearDown() override {
        // This runs before the fixture's members are destroyed, so writer and its children still
        // exist. Tests that move children to another object must hand them back first.
        for (JovBase* c : children) role->unregisterObject(c->isValidUID() ? c : nullptr);
    }

    NetRole* role = nullptr;
    JovBase writer;
    JovBase* children[3] = {};
};

TEST_F(JovBaseNetTest, PropertiesAreTheIdThenTheStateGroup) {
    // The caller owns the returned tree, so it is held in a unique_ptr.
    std::unique_ptr<PropertyContainer> properties(writer.getProperties());
    EXPECT_EQ(properties->name, format("JovBase (%08" PRIxPTR ")", reinterpret_cast<std::uintptr_t>(&writer)));
    // The static casts below check nothing; they rely on there being exactly two members in this
    // order, so the test stops here if the count differs.
    ASSERT_EQ(properties->getCount(), 2);
    auto* id = static_cast<PropertyInt*>(static_cast<JovBase*>(properties->head));
    EXPECT_EQ(id->name, "objectUID");
    // With both flags the id is left out of every packet, which is why the wire form in the next
    // test begins with the state.
    EXPECT_EQ(id->flags, static_cast<std::uint32_t>(PROPERTY_NOT_NETWORK | PROPERTY_NOT_LOCAL));
    auto* group = static_cast<PropertyContainer*>(static_cast<JovBase*>(properties->tail));
    EXPECT_EQ(group->name, "StateBase");
    EXPECT_EQ(group->getCount(), 4);
}

TEST_F(JovBaseNetTest, WireFormWithAndWithoutChildren) {
    JovBase lone;
    lone.state = 3;
    lone.timeInState = 1.0;
    Packet p(PACKET_NETWORK, 32);
    lone.netSerialize(p);
    // state, timeInState as a half float, then one bit: no children.
    EXPECT_EQ(writtenBytes(p), (Bytes{0x03, 0x00, 0x3C, 0x00}));

    // A network packet leaves out the child without an id, and still ends the
    // list with a null reference.
    Packet q(PACKET_NETWORK, 32);
    writer.netSerialize(q);
    // State 3, the half float 0x3C00 low byte first, then the bit saying that children follow,
    // which takes up a byte of its own. After it come ids 5 and 7 and the closing null; stateLeft
    // is not there.
    EXPECT_EQ(writtenBytes(q), (Bytes{0x03, 0x00, 0x3C, 0x01, 0x05, 0x07, 0x00}));
}

TEST_F(JovBaseNetTest, ReadingRebuildsStateAndChildList) {
    // The second pass adds the debug marker, which the reader must consume without any change to
    // the result.
    for (std::uint32_t flags : {PACKET_NETWORK, PACKET_NETWORK | PACKET_DEBUG}) {
        Packet p(flags, 64);
        writer.netSerialize(p);
        p.rewindToRead();
        // A child still in another object's list is refused, so both registered children have to
        // leave the writer before the reader can adopt them. The middle one stays, as it was never
        // sent.
        writer.remove(children[0]);
        writer.remove(children[2]);
        JovBase reader;
        reader.netSerialize(p);
        EXPECT_TRUE(p.isValid()) << flags;
        EXPECT_EQ(p.getRemaining(), 0);
        EXPECT_EQ(reader.state, 3u);
        EXPECT_EQ(reader.timeInState, 1.0);
        EXPECT_EQ(reader.stateLeft, 0.0) << "the pending change does not travel";
        ASSERT_EQ(reader.getCount(), 2);
        EXPECT_EQ(reader.head, children[0]);
        EXPECT_EQ(reader.tail, children[2]);

        // Read again, the same children keep their places.
        Packet again(flags, 64);
        // The reader now writes itself out and reads that back. Children already in its own list
        // are accepted, not refused as owned or added twice.
        reader.netSerialize(again);
        again.rewindToRead();
        reader.netSerialize(again);
        EXPECT_TRUE(again.isValid());
        EXPECT_EQ(reader.getCount(), 2);
        // The reader lives only for this pass, so the children go back to the writer before it is
        // destroyed. Adding one at the head and one at the tail around the middle child restores
        // the original order for the next pass and for TearDown.
        reader.remove(children[0]);
        reader.remove(children[2]);
        writer.addHead(children[0]);
        writer.addTail(children[2]);
    }
}

TEST_F(JovBaseNetTest, ChildrenThatCannotJoinMakeTheDataInvalid) {
    // The children named are still in the writer's list.
    Packet p(PACKET_NETWORK, 64);
    writer.netSerialize(p);
    p.rewindToRead();
    JovBase reader;
    reader.netSerialize(p);
    EXPECT_FALSE(p.isValid());
    EXPECT_EQ(reader.head, nullptr);
    // A refused child is left where it was, with its owner unchanged.
    EXPECT_EQ(children[0]->owner, &writer);

    // An object cannot become its own child, nor its ancestor's.
    auto self = testsupport::packetOf({0x00, 0x00, 0x00, 0x01, 0x05, 0x00});
    children[0]->netSerialize(*self);
    EXPECT_FALSE(self->isValid());
    EXPECT_EQ(children[0]->head, nullptr);

    // A debug packet whose marker is wrong.
    auto marked =
        testsupport::packetOf({0x03, 0x00, 0x3C, 0xFB, 0xFC, 0xFD, 0xFE, 0x00}, PACKET_NETWORK | PACKET_DEBUG);
    JovBase good;
    good.netSerialize(*marked);
    EXPECT_TRUE(marked->isValid());
    // This differs from the accepted packet only in the last marker byte, so nothing else can be
    // the cause of the failure.
    auto wrong = testsupport::packetOf({0x03, 0x00, 0x3C, 0xFB, 0xFC, 0xFD, 0xFF, 0x00}, PACKET_NETWORK | PACKET_DEBUG);
    JovBase bad;
    bad.netSerialize(*wrong);
    EXPECT_FALSE(wrong->isValid());
}

TEST_F(JovBaseNetTest, WeakReferenceTravelsAsItsTarget) {
    // The constructor argument is not the target; that is given by set, and it is the target's id
    // 7 that travels.
    Reference<JovBase> sent(&writer);
    sent.set(children[2]);
    Packet p(PACKET_NETWORK, 8);
    sent.netSerialize(p);
    EXPECT_EQ(writtenBytes(p), Bytes{0x07});
    p.rewindToRead();
    Reference<JovBase> received(&writer);
    received.netSerialize(p);
    EXPECT_EQ(received.get(), children[2]);
    // Both sent and received now point at the child, and each is counted once among its referrers.
    EXPECT_EQ(children[2]->referrers.getCount(), 2) << "set keeps the referrer list";
}

}  // namespace
