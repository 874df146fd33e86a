// One peer's reliable delivery: filing chunks, gaps and resend requests,
// joining fragments, acknowledgements, and the bounds a peer must keep.
#include "Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NetConnection.h"
#include "NetHost.h"
#include "NetTestEngine.h"
#include "VirtualClock.h"

namespace {

// Files chunks into a single node and looks at the messages that reach the host's ready queue,
// with no real traffic.
class NodeTest : public NetTestEngine {
protected:
    NodeTest() {
        host.connection = &connection;
        node = std::make_unique<Node>(&host);
    }
    // The node goes first, while its host still has a connection. The pointer is then cleared
    // because the connection is a member of this fixture and not the host's to delete.
    ~NodeTest() override {
        node.reset();
        host.connection = nullptr;
    }

    // A received chunk of length bytes, each the sequence number's low byte.
    static Packet* chunk(std::int32_t sequence, bool more = false, std::int32_t length = 4, double stamp = 0.0) {
        // The packet is handed over to newIncoming, which keeps or drops it; the test does not
        // delete it.
        auto* p = new Packet(PACKET_NETWORK, length);
        for (std::int32_t i = 0; i < length; ++i) {
            std::uint8_t b = static_cast<std::uint8_t>(sequence);
            p->doBytes(&b, 1);
        }
        p->rewindToRead();
        p->sequence = sequence;
        p->bMoreFragments = more;
        p->timeStamp = stamp;
        return p;
    }
    Node::Filed file(std::int32_t sequence, bool more = false, std::int32_t length = 4, double stamp = 0.0) {
        return node->newIncoming(chunk(sequence, more, length, stamp));
    }
    std::vector<std::int32_t> readyLengths() const {
        std::vector<std::int32_t> lengths;
        for (BasicLink* l = host.inQready.head; l != nullptr; l = l->next) {
            lengths.push_back(static_cast<Packet*>(l)->getDataLength());
        }
        return lengths;
    }

    // Declared first so that virtual time is already in force when the connection, host and node
    // are made, and ends after they are gone.
    testsupport::ScopedVirtualTime time{0, 10000};
    NetConnection connection{NetAddress(0x7F000001u, 0)};
    NetHost host{"Dodazed", 2.80, "me", 0, true};
    std::unique_ptr<Node> node;
};

TEST_F(NodeTest, InOrderChunksAreMessagesAtOnce) {
    for (std::int32_t s = 1; s <= 3; ++s) {
        EXPECT_EQ(file(s), Node::Filed::OK);
        EXPECT_EQ(node->sequenceIn, s);
    }
    EXPECT_EQ(readyLengths(), (std::vector<std::int32_t>{4, 4, 4}));
    EXPECT_EQ(static_cast<Packet*>(host.inQready.head)->sourceNode, node.get());
    EXPECT_EQ(node->getResendRequest(), 0);
}

TEST_F(NodeTest, LateChunksWaitAndTheGapIsRequested) {
    const double created = node->lastInTime;
    time.clock.advance(100);
    file(2);
    file(3);
    EXPECT_EQ(node->sequenceIn, 0);
    EXPECT_EQ(node->lastInTime, created) << "only progress refreshes it";
    EXPECT_TRUE(readyLengths().empty());
    EXPECT_EQ(node->getResendRequest(), 1);
    // Chunk 1 fills the gap, so 2 and 3, which were waiting, are released with it and sequenceIn
    // jumps from 0 to 3.
    file(1);
    EXPECT_EQ(node->sequenceIn, 3);
    EXPECT_GT(node->lastInTime, created);
    EXPECT_EQ(readyLengths().size(), 3u);
    EXPECT_EQ(static_cast<Packet*>(host.inQready.head)->getData()[0], 1) << "delivered in sequence";
}

TEST_F(NodeTest, ResendRequestsCycleThroughTheGaps) {
    file(1);
    file(3);
    file(5);
    std::vector<std::int32_t> asked;
    // The gaps are 2 and 4; after the last one the requests start again at the first.
    for (int i = 0; i < 5; ++i) asked.push_back(node->getResendRequest());
    EXPECT_EQ(asked, (std::vector<std::int32_t>{2, 4, 2, 4, 2}));
    // Within a wide gap the requests walk on one number at a time.
    file(Node::WINDOW);
    // The last answer was 2, so the walk goes on with 4 and then enters the new gap, which runs
    // from 6 to WINDOW - 1.
    EXPECT_EQ(node->getResendRequest(), 4);
    EXPECT_EQ(node->getResendRequest(), 6);
    EXPECT_EQ(node->getResendRequest(), 7);
}

TEST_F(NodeTest, DuplicatesAndStragglers) {
    file(1);
    file(4);
    file(3);
    EXPECT_EQ(connection.getStats()->outOfOrder, 1u) << "3 after 4";
    file(3);
    EXPECT_EQ(node->inQarrived.getCount(), 2) << "the second copy of 3 is dropped";
    EXPECT_EQ(file(1), Node::Filed::OK) << "at or below sequenceIn: dropped, no assertion";
    EXPECT_EQ(readyLengths().size(), 1u);
}

TEST_F(NodeTest, FragmentsJoinIntoOneMessage) {
    // Moves the sequence on to 5 with whole messages, which are then cleared away so that only the
    // joined one is counted.
    for (std::int32_t s = 1; s <= 4; ++s) file(s);
    host.inQready.deleteAll();
    file(5, true, 100, 1.5);
    file(6, true, 100, 2.5);
    EXPECT_TRUE(readyLengths().empty());
    file(7, false, 50, 3.5);
    // 100 + 100 + 50 bytes. Byte 100 is the first of chunk 6 and byte 249 the last of chunk 7; the
    // time stamp and sequence come from the first fragment.
    ASSERT_EQ(readyLengths(), std::vector<std::int32_t>{250});
    auto* message = static_cast<Packet*>(host.inQready.head);
    EXPECT_FALSE(message->bWriting);
    EXPECT_EQ(message->timeStamp, 1.5);
    EXPECT_EQ(message->sequence, 5);
    EXPECT_EQ(message->getData()[0], 5);
    EXPECT_EQ(message->getData()[100], 6);
    EXPECT_EQ(message->getData()[249], 7);
    EXPECT_EQ(node->inQcontiguous.getCount(), 0);
}

TEST_F(NodeTest, AcknowledgementsDropDatagramsAndFeedPing) {
    const double now = JovNetwork::getTime();
    for (std::int32_t s = 8; s <= 12; ++s) {
        auto* sent = new Packet(PACKET_NETWORK, 1);
        sent->sequence = s;
        // Sent 0.5 s, 0.4 s, 0.3 s ... ago.
        sent->timeStamp = now - 0.5 + 0.1 * (s - 8);
        node->addUnacked(sent);
    }
    node->sequenceAcked = 7;
    // The peer has acknowledged up to 7 and the oldest datagram is 8, so nothing is dropped and
    // ping keeps its starting value of 0.25.
    node->processAcks();
    EXPECT_EQ(node->getUnackedCount(), 5);
    EXPECT_EQ(node->ping, 0.25);
    node->sequenceAcked = 10;
    node->processAcks();
    EXPECT_EQ(node->getUnackedCount(), 2);
    EXPECT_EQ(node->findUnacked(10), nullptr);
    EXPECT_NE(node->findUnacked(11), nullptr);
    // Datagrams 8, 9 and 10 took 0.5, 0.4 and 0.3 s. The smallest enters with weight 0.1: 0.225 +
    // 0.03 = 0.255.
    EXPECT_DOUBLE_EQ(node->ping, 0.9 * 0.25 + 0.1 * 0.3) << "the smallest round trip of 8, 9 and 10";
}

TEST_F(NodeTest, APeerThatBreaksTheBoundsIsBroken) {
    // sequenceIn is 0, so WINDOW is the farthest number accepted, as the check after next shows.
    EXPECT_EQ(file(Node::WINDOW + 1), Node::Filed::BROKEN) << "beyond the receive window";
    EXPECT_EQ(node->inQarrived.getCount(), 0);
    EXPECT_EQ(file(Node::WINDOW), Node::Filed::OK);

    // Fragments that never end: too many, or too many bytes.
    auto fresh = std::make_unique<Node>(&host);
    // A new node starts again at sequence 0 with no chunks waiting; the used one is freed when the
    // test ends.
    node.swap(fresh);
    Node::Filed result = Node::Filed::OK;
    // The fragments are empty, so only their number can break the limit. MAX_FRAGMENTS of them are
    // accepted and the next is refused; s has by then moved one past it.
    std::int32_t s = 1;
    while (result == Node::Filed::OK && s <= Node::MAX_FRAGMENTS + 1) result = file(s++, true, 0);
    EXPECT_EQ(result, Node::Filed::BROKEN);
    EXPECT_EQ(s - 1, Node::MAX_FRAGMENTS + 1);

    node = std::make_unique<Node>(&host);
    result = Node::Filed::OK;
    std::int32_t bytes = 0;
    // The byte limit is tested with large fragments. The loop also stops once the sum passes
    // MAX_MESSAGE, so it ends even if no chunk is refused.
    for (s = 1; result == Node::Filed::OK && bytes <= Node::MAX_MESSAGE; ++s) {
        result = file(s, true, 60000);
        bytes += 60000;
    }
    EXPECT_EQ(result, Node::Filed::BROKEN);
    EXPECT_GT(bytes, Node::MAX_MESSAGE);
}

TEST_F(NodeTest, SequenceNumbersWrapPastZero) {
    EXPECT_EQ(Node::nextSequence(-1), 1) << "0 means none and is skipped";
    // The highest positive number is followed by the lowest negative one, so the sequence runs on
    // through the negative numbers to -1 and then 1.
    EXPECT_EQ(Node::nextSequence(0x7FFFFFFF), static_cast<std::int32_t>(0x80000000u));
    // The distance is a plain difference that still counts the skipped 0: from -2 to 3 is 5.
    EXPECT_EQ(Node::sequenceDistance(-2, 3), 5);
    EXPECT_EQ(Node::sequenceDistance(3, -2), -5);
    // After -2 come -1 and 1. With 1 filed the gap is just -1, and filing it releases both; a wait
    // for 0 would never end.
    node->sequenceIn = -2;
    file(1);
    EXPECT_EQ(node->getResendRequest(), -1);
    file(-1);
    EXPECT_EQ(node->sequenceIn, 1);
    EXPECT_EQ(readyLengths().size(), 2u);
}

TEST_F(NodeTest, TheIdIsNeverTheConnectionlessMarker) {
    for (int i = 0; i < 50; ++i) {
        Node other(&host);
        EXPECT_NE(other.nodeUID, Node::CONNECTIONLESS_MARKER);
    }
}

}  // namespace
