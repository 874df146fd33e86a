#pragma once
// One connected peer of a host and the reliable, ordered delivery of messages
// to and from it. Delivery is receiver-driven: every datagram carries the
// cumulative acknowledgement, the first fragment of each message may ask for
// one missing datagram, and a sender resends only what is asked for.
//
// Sequence numbers count from 1, skip 0 (which means "none") when they wrap,
// and compare by their distance, so the wrap after 2^32 datagrams is no
// event. What a peer may make this side hold is bounded: datagrams at most
// WINDOW ahead of the last in-sequence one, messages of at most MAX_MESSAGE
// bytes in at most MAX_FRAGMENTS pieces. A peer that goes beyond is broken,
// and newIncoming says so for the host to drop it.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"
#include "NetAddress.h"

class NetHost;
class Packet;

class Node : public JovBase {
public:
    static constexpr std::int32_t MAX_MESSAGE = 1 << 20;
    static constexpr std::int32_t MAX_FRAGMENT = 512;
    static constexpr std::int32_t MAX_FRAGMENTS = MAX_MESSAGE / MAX_FRAGMENT + 1;
    // The datagrams a peer may leave unacknowledged, and how far past the
    // last in-sequence one it may send. A peer that lags but still delivers
    // must meet the host's 5 s time-out before this bound: the most a game
    // sends a node is a full shared message (64 KiB, 129 datagrams) on each
    // of 20 net ticks a second, plus once the world of a join (MAX_FRAGMENTS),
    // which for 5 s is 5 x 20 x 129 + 2049 = 14,949 datagrams, about 8 MB.
    static constexpr std::int32_t WINDOW = 16384;
    // Starts every connectionless packet, so no node may have it as its id.
    static constexpr std::uint32_t CONNECTIONLESS_MARKER = 0xFEFDFCFBu;

    // The host receives the node's complete messages and counts its traffic;
    // the node's id is drawn from the platform's generator.
    explicit Node(NetHost* host);
    ~Node() override;

    // The number after s.
    static std::int32_t nextSequence(std::int32_t s);
    // How far b lies after a (negative when before), across the wrap.
    static std::int32_t sequenceDistance(std::int32_t a, std::int32_t b);

    void addUnacked(Packet* packet);
    // Drops what sequenceAcked covers and feeds the round trip into ping.
    void processAcks();
    Packet* findUnacked(std::int32_t sequence) const;
    std::int32_t getUnackedCount() const { return unackedCount; }
    // The next missing sequence number to ask the peer for, or 0; successive
    // calls cycle through the gaps. The lowest one, which holds up every
    // message behind it, is asked for again whenever a round trip has passed
    // since it last was, so at heavy loss it does not wait for a whole cycle.
    std::int32_t getResendRequest();

    enum class Filed { OK, BROKEN };
    // Takes ownership of a received chunk with its sequence and
    // more-fragments bit set, files it and delivers what it completes. An
    // old or duplicate chunk is dropped; BROKEN means the peer broke a bound.
    Filed newIncoming(Packet* packet);
    void insertArrived(Packet* packet);
    void updateContiguous();
    // One complete message to the host's ready queue; false when there is none.
    bool deliverMessages();
    Filed updateIncoming();

    std::uint32_t nodeUID;
    NetAddress address;
    std::int32_t sequenceAcked = 0;
    std::int32_t sequenceIn = 0;
    double ping = 0.25;
    double lastInTime;
    JString name;
    // Chunks beyond sequenceIn + 1, ascending, no two alike.
    JovBase inQarrived;
    // Chunks in sequence, waiting to form messages.
    JovBase inQcontiguous;
    // Datagrams sent and not yet acknowledged, in sending order.
    JovBase outQunacked;
    std::int32_t sequenceOut = 0;
    std::int32_t lastResendRequest = 0;

private:
    // The size of the message waiting at the head of inQcontiguous, or of
    // what there is of it; BROKEN when it is past the bounds.
    Filed checkPendingMessage() const;

    NetHost* host;
    std::int32_t unackedCount = 0;
    std::int32_t lowestRequested = 0;
    double lowestRequestTime = 0.0;
};
