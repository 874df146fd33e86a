// The datagram endpoint: emulated links and real UDP sockets on 127.0.0.1,
// the loss and latency simulation and the one-second traffic buckets.
#include "NetConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "NetTestEngine.h"
#include "VirtualClock.h"

namespace {

constexpr std::uint32_t LOOPBACK = 0x7F000001u;

// Gives the tests a network and a clock they move by hand, so that latency and the one-second
// buckets can be checked to the millisecond without waiting.
class Connection : public NetTestEngine {
protected:
    void send(NetConnection& from, const NetConnection& to, const std::string& text) {
        Packet p(PACKET_NETWORK, 64);
        // The cast is needed because doBytes takes a pointer to writable bytes. The packet is
        // local, so sendRaw has to be finished with it by the time this helper returns.
        p.doBytes(const_cast<char*>(text.data()), static_cast<std::int32_t>(text.size()));
        from.sendRaw(&p, to.address);
    }
    static std::string textOf(const Packet* p) {
        return std::string(reinterpret_cast<const char*>(p->getData()), static_cast<std::size_t>(p->getDataLength()));
    }
    // A real socket may take a moment to see its datagram; bounded far
    // beyond what a loaded machine needs.
    static Packet* receiveSoon(NetConnection& c) {
        // The deadline uses the real steady clock, since real sockets do not follow the clock the
        // tests advance. Each pass tries to receive before it looks at the deadline, so there is
        // always at least one attempt.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            if (Packet* p = c.receiveRaw()) return p;
            if (std::chrono::steady_clock::now() > end) return nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testsupport::ScopedVirtualTime time{0, 5000};
};

TEST_F(Connection, EmulatedLinksGetTheNextPortAndNoSocket) {
    // Both ask for port 5000, yet neither clashes: an emulated link takes the next port from the
    // network's counter, here 1 and 2.
    NetConnection a(NetAddress(LOOPBACK, 5000));
    NetConnection b(NetAddress(LOOPBACK, 5000));
    EXPECT_TRUE(a.bEmulated);
    EXPECT_TRUE(a.isOpen());
    EXPECT_EQ(a.wsaSocket, -1);
    EXPECT_EQ(a.address.toString(), "127.0.0.1:1");
    EXPECT_EQ(b.address.toString(), "127.0.0.1:2");

    EXPECT_EQ(b.receive(), nullptr);
    EXPECT_EQ(b.statsHistory.getCount(), 0) << "nothing counted, no bucket";

    send(a, b, "hello");
    Packet* p = b.receive();
    ASSERT_NE(p, nullptr);
    // Without simulated latency the packet handed out is the connection's own buffer and not a new
    // object.
    EXPECT_EQ(p, &b.receiveBuffer);
    EXPECT_EQ(textOf(p), "hello");
    EXPECT_EQ(p->sourceAddress, a.address);
    EXPECT_EQ(p->timeStamp, JovNetwork::getTime());
    b.releasePacket(p);
    // Releasing null is allowed, so a caller can pass on the result of an empty receive.
    b.releasePacket(nullptr);
    EXPECT_EQ(a.getStats()->packetsOut, 1u);
    // The byte count includes 28 bytes of headers, 20 for IPv4 and 8 for UDP, even on an emulated
    // link. The payload counter leaves them out.
    EXPECT_EQ(a.getStats()->bytesOut, 5u + 28u);
    EXPECT_EQ(b.getStats()->packetsIn, 1u);
    EXPECT_EQ(b.getStats()->payloadBytesIn, 5u);
}

TEST_F(Connection, RealSocketsOnTheLoopBack) {
    // Has to be switched off before the connections are made, because construction decides between
    // a socket and an emulated link.
    network->bEmulateLocalhost = false;
    NetConnection a(NetAddress(LOOPBACK, 0));
    NetConnection b(NetAddress(LOOPBACK, 0));
    ASSERT_TRUE(a.isOpen()) << a.failure;
    ASSERT_TRUE(b.isOpen()) << b.failure;
    EXPECT_FALSE(a.bEmulated);
    EXPECT_GE(a.wsaSocket, 0);
    EXPECT_NE(a.address.getPort(), 0) << "the platform's port is read back";

    send(a, b, "over udp");
    Packet* p = receiveSoon(b);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(textOf(p), "over udp");
    EXPECT_EQ(p->sourceAddress, a.address);
    EXPECT_EQ(b.receiveRaw(), nullptr);

    // A port already held is reported to the creator, not fatal.
    NetConnection clash(b.address);
    EXPECT_FALSE(clash.isOpen());
    EXPECT_EQ(clash.wsaSocket, -1);
    EXPECT_NE(clash.failure.find("bind"), std::string::npos);
    EXPECT_NE(logText().find("WARNING: bind failed"), std::string::npos);
    // A connection that failed to open accepts the calls but transfers nothing and opens no
    // bucket.
    send(clash, a, "nothing");
    EXPECT_EQ(clash.receive(), nullptr);
    EXPECT_EQ(clash.statsHistory.getCount(), 0);
}

TEST_F(Connection, SimulatedLossDropsAndCountsEveryDatagram) {
    NetConnection a(NetAddress(LOOPBACK, 0));
    NetConnection b(NetAddress(LOOPBACK, 0));
    b.simulatedLoss = 1.0;
    for (int i = 0; i < 5; ++i) send(a, b, "lost");
    // The sixth call finds nothing waiting and must not raise the counters. A dropped datagram
    // counts both as received and as lost, so both stand at 5.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b.receive(), nullptr);
    EXPECT_EQ(b.getStats()->packetsIn, 5u);
    EXPECT_EQ(b.getStats()->packetsLost, 5u);
}

TEST_F(Connection, SimulatedLatencyHoldsDatagramsBack) {
    NetConnection a(NetAddress(LOOPBACK, 0));
    NetConnection b(NetAddress(LOOPBACK, 0));
    b.simulatedLatency = 0.5;
    send(a, b, "late");
    // This call takes the datagram off the link and starts holding it; the latency is 0.5 s, or
    // 500 ms.
    EXPECT_EQ(b.receive(), nullptr);
    time.clock.advance(499);
    EXPECT_EQ(b.receive(), nullptr);
    // 499 + 1 = 500 ms: the datagram is due at exactly the latency and not one step later.
    time.clock.advance(1);
    Packet* p = b.receive();
    ASSERT_NE(p, nullptr);
    // A held packet is an object of its own, so later receives into the shared buffer cannot
    // overwrite it while it waits.
    EXPECT_NE(p, &b.receiveBuffer);
    EXPECT_EQ(textOf(p), "late");
    EXPECT_EQ(p->sourceAddress, a.address);
    b.releasePacket(p);
    EXPECT_EQ(b.inQsimulated.getCount(), 0);

    // Whatever is still held goes with the connection.
    send(a, b, "never collected");
    EXPECT_EQ(b.receive(), nullptr);
}

TEST_F(Connection, BucketsAreContiguousSecondsKeptForTenSeconds) {
    NetConnection c(NetAddress(LOOPBACK, 0));
    const double t0 = JovNetwork::getTime();
    NetStats* first = c.getStats();
    EXPECT_EQ(first->startTime, t0);
    EXPECT_EQ(c.getStats(), first) << "same second, same bucket";
    ++first->resends;
    time.clock.advance(4500);
    // Each call opens at most one new bucket, so four calls are needed to go from second 0 to
    // second 4. That bucket spans 4.0 to 5.0 and contains 4.5, so the next call returns it again.
    for (double start : {1.0, 2.0, 3.0, 4.0}) {
        NetStats* bucket = c.getStats();
        EXPECT_DOUBLE_EQ(bucket->startTime, t0 + start);
        EXPECT_DOUBLE_EQ(bucket->endTime, t0 + start + 1.0);
    }
    EXPECT_DOUBLE_EQ(c.getStats()->startTime, t0 + 4.0) << "caught up with the time 4.5 s on";
    EXPECT_EQ(c.statsTotal.resends, 1u);

    // The time is now 10.5 s. Six calls open the buckets for seconds 5 to 10, which makes eleven
    // in all, one more than is kept.
    time.clock.advance(6000);
    for (int i = 0; i < 6; ++i) c.getStats();
    EXPECT_EQ(c.statsHistory.getCount(), 10);
    EXPECT_DOUBLE_EQ(static_cast<NetStats*>(c.statsHistory.head)->startTime, t0 + 1.0)
        << "the eleventh bucket pushed out the first";
}

TEST(NetStatsTest, AddSumsEveryCounter) {
    testsupport::ScopedEngine engine;
    NetStats a(1.0);
    NetStats b(2.0);
    a.commandCounts[0] = 1;
    b.commandCounts[0] = 2;
    a.packetsOut = 1;
    b.packetsOut = 2;
    b.outOfOrder = 4;
    // The last command counter, to catch a sum that stops before the end of the array.
    b.commandCounts[15] = 5;
    a.add(b);
    EXPECT_EQ(a.get(NetStats::PACKETS_OUT), 3u);
    EXPECT_EQ(a.get(NetStats::COMMAND_FIRST), 3u);
    EXPECT_EQ(a.get(NetStats::OUT_OF_ORDER), 4u);
    EXPECT_EQ(a.get(NetStats::COMMAND_FIRST + 15), 5u);
    // An index past the last counter reads as 0.
    EXPECT_EQ(a.get(NetStats::COUNTER_MAX), 0u);
    EXPECT_EQ(a.startTime, 1.0);
}

}  // namespace
