// Reliable delivery between hosts: multi-fragment messages at heavy loss,
// over the emulated loop-back and real UDP, and through a relay that
// damages the traffic on purpose.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "HostTest.h"

namespace {

using testsupport::LOOPBACK_IP;
using testsupport::patternMessage;
using testsupport::RecordingHost;

// Compares message lists without printing megabytes on a mismatch.
::testing::AssertionResult sameMessages(const std::vector<std::string>& got, const std::vector<std::string>& sent) {
    // Contents are compared before the counts, so a damaged or misplaced message is reported by
    // its index even when others are still missing.
    for (std::size_t i = 0; i < got.size() && i < sent.size(); ++i) {
        if (got[i] != sent[i]) return ::testing::AssertionFailure() << "message " << i << " differs";
    }
    if (got.size() != sent.size()) {
        return ::testing::AssertionFailure() << got.size() << " of " << sent.size() << " messages arrived";
    }
    return ::testing::AssertionSuccess();
}

// The parameter chooses the transport: true for the emulated loop-back, false for real UDP
// sockets. Each test copies it into the network setting before it creates a host.
class HostDelivery : public HostTest, public ::testing::WithParamInterface<bool> {
protected:
    // Steps until both hosts hold the wanted number of messages, or the
    // bound runs out.
    void runUntilDelivered(RecordingHost& a, RecordingHost& b, std::size_t count, int bound,
                           const std::function<void()>& between = {}) {
        for (int i = 0; i < bound; ++i) {
            if (contentOf(a).size() >= count && contentOf(b).size() >= count) return;
            // Once either side has dropped its peer nothing more can arrive, so the loop ends
            // early and leaves the caller's comparison to report what is missing.
            if (a.nodes.getCount() == 0 || b.nodes.getCount() == 0) return;
            time.clock.advance(stepMs);
            // The empty messages keep both hosts sending on every step. They must not appear in
            // contentOf, whose result is compared with the real messages alone.
            a.sendAll("");
            b.sendAll("");
            a.service();
            // Runs after each host's turn, so a relay can carry what one host has just sent before
            // the other is serviced.
            if (between) between();
            b.service();
            if (between) between();
        }
    }
};

TEST_P(HostDelivery, LargeMessagesArriveExactAndInOrderAtThirtyPercentLoss) {
    network->bEmulateLocalhost = GetParam();
    RecordingHost server(true);
    RecordingHost client(false);
    connect(client, server);
    ASSERT_EQ(client.nodes.getCount(), 1);
    // Loss is switched on after the connection stands, so the handshake is not part of what is
    // tested. Each side drops on receipt, which covers both directions.
    server.connection->simulatedLoss = 0.3;
    client.connection->simulatedLoss = 0.3;

    std::vector<std::string> up, down;
    for (int i = 0; i < 3; ++i) {
        // The two directions use different pattern numbers, 0 to 2 and 10 to 12, so a message that
        // came back to its sender would not match.
        up.push_back(patternMessage(i, 100000));
        down.push_back(patternMessage(i + 10, 100000 + i));
        client.sendAll(up.back());
        server.sendAll(down.back());
    }
    runUntilDelivered(server, client, 3, 3000);
    EXPECT_TRUE(sameMessages(contentOf(server), up));
    EXPECT_TRUE(sameMessages(contentOf(client), down));
    EXPECT_EQ(server.nodes.getCount(), 1);
    EXPECT_EQ(client.nodes.getCount(), 1);
    // Guards the test itself: without real losses and resends, exact delivery would prove nothing.
    EXPECT_GT(server.connection->statsTotal.packetsLost, 0u);
    EXPECT_GT(server.connection->statsTotal.resends + client.connection->statsTotal.resends, 0u);
}

INSTANTIATE_TEST_SUITE_P(EmulatedAndUdp, HostDelivery, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Emulated" : "Udp"; });

// Sits between a client and a server and passes their datagrams on, dropped,
// doubled, held back, damaged or cut short at random once mangling is on.
class Relay {
public:
    Relay() : clientSide(NetAddress(LOOPBACK_IP, 0)), serverSide(NetAddress(LOOPBACK_IP, 0)) {}

    // The client's side goes first, so its address is known before any answer from the server has
    // to be passed back. Held datagrams then each have a one in three chance of leaving per call,
    // by which time later ones may have overtaken them.
    void pump() {
        forward(clientSide, serverSide, server, &client);
        forward(serverSide, clientSide, client, nullptr);
        for (auto it = held.begin(); it != held.end();) {
            if (rng() % 3 == 0) {
                send(it->toServer ? serverSide : clientSide, it->toServer ? server : client, it->bytes);
                // erase returns the element after the removed one, so the iterator moves on by
                // itself in this branch.
                it = held.erase(it);
            } else {
                ++it;
            }
        }
    }

    NetConnection clientSide;
    NetConnection serverSide;
    NetAddress server;
    // Learned from the datagrams arriving on clientSide; the server's address is set by the test.
    NetAddress client;
    bool mangle = false;
    // Tallies of each kind of damage, so a test can check that they really took place.
    int dropped = 0, doubled = 0, reordered = 0, corrupted = 0, truncated = 0;

private:
    struct Held {
        bool toServer;
        std::string bytes;
    };

    void forward(NetConnection& in, NetConnection& out, const NetAddress& to, NetAddress* learnSender) {
        while (Packet* p = in.receive()) {
            if (learnSender != nullptr) *learnSender = p->sourceAddress;
            std::string bytes(reinterpret_cast<const char*>(p->getData()),
                              static_cast<std::size_t>(p->getDataLength()));
            // With mangling off the roll is fixed at 99, which falls through to the plain send.
            // Otherwise, out of 100, 10 are dropped, 10 doubled, 10 held back, 6 corrupted, 6 cut
            // short and the remaining 58 passed on unchanged.
            const unsigned roll = mangle ? rng() % 100 : 99;
            const bool toServer = &out == &serverSide;
            if (roll < 10) {
                ++dropped;
            } else if (roll < 20) {
                ++doubled;
                send(out, to, bytes);
                send(out, to, bytes);
            } else if (roll < 30) {
                ++reordered;
                held.push_back({toServer, bytes});
            } else if (roll < 36) {
                ++corrupted;
                // The mask lies between 1 and 255 and is never 0, so the chosen byte really
                // changes.
                bytes[rng() % bytes.size()] ^= static_cast<char>(1 + rng() % 255);
                send(out, to, bytes);
            } else if (roll < 42) {
                ++truncated;
                // The new length is a remainder of the old one, so it is always shorter and may be
                // 0.
                bytes.resize(rng() % bytes.size());
                send(out, to, bytes);
            } else {
                send(out, to, bytes);
            }
        }
    }
    static void send(NetConnection& out, const NetAddress& to, const std::string& bytes) {
        Packet p(PACKET_NETWORK, static_cast<std::int32_t>(bytes.size()));
        p.doBytes(const_cast<char*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
        out.sendRaw(&p, to);
    }

    // A fixed seed gives the same sequence of rolls in each run.
    std::mt19937 rng{20261217};
    std::vector<Held> held;
};

TEST_P(HostDelivery, ADamagingRelayNeverCorruptsAMessage) {
    network->bEmulateLocalhost = GetParam();
    RecordingHost server(true);
    RecordingHost client(false);
    Relay relay;
    relay.server = server.connection->address;
    // The client connects to the relay and not to the server, and the server sees serverSide as
    // its peer, so all traffic in both directions passes through the relay.
    client.sendConnect(relay.clientSide.address);
    // Each step carries the client's datagrams to the server and the answers back. Mangling is
    // still off, so the connection is set up undamaged.
    for (int i = 0; i < 4; ++i) {
        time.clock.advance(stepMs);
        client.service();
        relay.pump();
        server.service();
        relay.pump();
    }
    ASSERT_EQ(client.nodes.getCount(), 1);
    relay.mangle = true;

    std::vector<std::string> up, down;
    for (int i = 0; i < 5; ++i) {
        up.push_back(patternMessage(i, 20000 + i));
        // The lengths run from 3000 to 15000 bytes, so the messages for the client differ in size
        // as well as in pattern.
        down.push_back(patternMessage(i + 20, 3000 * (i + 1)));
        client.sendAll(up.back());
        server.sendAll(down.back());
    }
    runUntilDelivered(server, client, up.size(), 3000, [&] { relay.pump(); });

    // Exact or not at all: every message that arrived is the one sent.
    // With this relay's seed the peers keep up, so every message arrives.
    EXPECT_TRUE(sameMessages(contentOf(server), up));
    EXPECT_TRUE(sameMessages(contentOf(client), down));
    EXPECT_GT(relay.dropped * relay.doubled * relay.reordered * relay.corrupted * relay.truncated, 0);
    // The warning shows that damaged datagrams reached a host and were recognised there, not
    // merely lost on the way.
    EXPECT_NE(logText().find("WARNING: received corrupt packet contents"), std::string::npos);
}

}  // namespace
