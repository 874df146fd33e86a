// The host protocol: handshake and refusals, the datagram layout, node
// names, disconnection and the time-out.
#include "NetHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CRC32.h"
#include "HostTest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::LOOPBACK_IP;
using testsupport::RecordingHost;

// The copy runs from the packet's first byte, so it holds all data in the packet, whether it was
// just written here or came in from a socket.
Bytes bytesOf(const Packet& p) { return Bytes(p.getData(), p.getData() + p.getDataLength()); }

// A CONNECT as a peer would write it; a hash delta of 0 is this program's
// class table, and a missing hash leaves it out.
Packet* connectPacket(const JString& game, double version, const JString& player, std::uint32_t hashDelta,
                      bool withHash = true) {
    // The caller owns the packet; the tests take it into a unique_ptr at once.
    auto* p = new Packet(PACKET_NETWORK, 256);
    std::uint32_t marker = Node::CONNECTIONLESS_MARKER;
    std::uint32_t command = NetHost::CONNECT;
    p->doU32(marker);
    p->doU32(command);
    // The do-calls serve reading as well as writing and take their argument by reference, so the
    // const strings need copies that can be bound.
    JString g = game, n = player;
    p->doJString(g);
    p->doFloat(version);
    p->doJString(n);
    // The sum wraps in 32 bits, so a delta of 1 gives a different hash for whatever value the
    // table has.
    std::uint32_t hash = NetHost::getClassTableHash() + hashDelta;
    // The hash is the last field. Leaving it out gives a datagram that ends right after the
    // player's name, which the server must refuse like a wrong hash.
    if (withHash) p->doU32(hash);
    return p;
}

// A node datagram as a peer writes it, with its checksum.
Bytes peerDatagram(std::uint32_t uid, std::uint32_t sequence, std::uint32_t ack, std::uint32_t request,
                   const std::string& chunk) {
    // The packet holds only the header fields and the checksum. The chunk is appended to the
    // copied bytes further down, so 64 bytes are enough however long the chunk is.
    Packet p(PACKET_NETWORK, 64);
    p.doU32(uid);
    p.sequence = static_cast<std::int32_t>(sequence);
    p.doSequenceHeader();
    p.doVarInt(ack);
    // A false bit announces a resend request and its sequence number, a true bit the chunk. A
    // request of 0 stands for none and writes neither the bit nor the number.
    if (request != 0) {
        bool marker = false;
        p.doBool(marker);
        p.doVarInt(request);
    }
    bool marker = true;
    p.doBool(marker);
    std::uint32_t length = static_cast<std::uint32_t>(chunk.size());
    p.doVarInt(length);
    // The checksum sits between header and chunk but covers both, so it is taken over a joined
    // copy first. With the chunk "a", the covered bytes are the header and that one letter; the
    // datagram is the same bytes with four checksum bytes between them.
    Bytes covered = bytesOf(p);
    covered.insert(covered.end(), chunk.begin(), chunk.end());
    std::uint32_t crc = calcCRC32(covered.data(), static_cast<std::int32_t>(covered.size()));
    p.doU32(crc);
    // Copied again because the packet has grown by the checksum since the first copy.
    Bytes bytes = bytesOf(p);
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    return bytes;
}

// Adds to HostTest a peer without a host of its own: a bare NetConnection whose datagrams are
// written by hand, so a test chooses every sequence number, acknowledgement and checksum itself.
class HostProtocol : public HostTest {
protected:
    // A raw peer that the server has accepted; returns the server's node.
    Node* acceptProbe(RecordingHost& server, NetConnection& probe) {
        // The player name given here is what the server logs, so the tests look for "probe" in the
        // log lines about this peer.
        std::unique_ptr<Packet> request(connectPacket("Dodazed", 2.8, "probe", 0));
        probe.sendRaw(request.get(), server.connection->address);
        server.service();
        probe.receiveRaw();  // the ACCEPT
        // This is the probe's node only if the server had no node before. If the server refused,
        // there is no node of the probe to return, so the callers check for null before they use
        // it.
        return server.firstNode();
    }
    // The packet is made exactly as large as the bytes. doBytes wants a pointer it could also
    // write through, hence the cast; a packet that is being filled only reads from it.
    static void sendBytes(NetConnection& from, const NetAddress& to, const Bytes& bytes) {
        Packet p(PACKET_NETWORK, static_cast<std::int32_t>(bytes.size()));
        p.doBytes(const_cast<std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
        from.sendRaw(&p, to);
    }
};

// Each case changes one thing about a request that would otherwise be accepted, so the answer can
// be traced to that one thing. Refusals must also leave no node behind.
TEST_F(HostProtocol, RefusalsAreTextsInTheServersLanguage) {
    struct Case {
        const char* what;
        JString game;
        double version;
        std::uint32_t hashDelta;
        bool withHash;
        std::int32_t maxNodes;
        std::uint32_t command;
        const char* text;
    };
    // A limit of 0 nodes makes an empty server full. The two version cases bracket the comparison:
    // -0.50 is refused against 0.00, while -0.0005 is let through although it lies slightly below
    // zero.
    const Case cases[] = {
        {"server full", "Dodazed", 2.8, 0, true, 0, NetHost::TEXT, "Server is full."},
        {"other game", "Other", 2.8, 0, true, 4, NetHost::TEXT, "Incompatible game."},
        {"too old", "Dodazed", -0.5, 0, true, 4, NetHost::TEXT,
         "You need at least version 0.00 of the game (you have -0.50)."},
        {"other class table", "Dodazed", 2.8, 1, true, 4, NetHost::TEXT, "Incompatible game."},
        {"no class table", "Dodazed", 2.8, 0, false, 4, NetHost::TEXT, "Incompatible game."},
        {"just new enough", "Dodazed", -0.0005, 0, true, 4, NetHost::ACCEPT, ""},
    };
    for (const Case& c : cases) {
        // A new server and a new probe for each case, so that no node or address from an earlier
        // case can change the answer.
        RecordingHost server(true);
        server.maxNodes = c.maxNodes;
        NetConnection probe(NetAddress(LOOPBACK_IP, 0));
        std::unique_ptr<Packet> request(connectPacket(c.game, c.version, "x", c.hashDelta, c.withHash));
        probe.sendRaw(request.get(), server.connection->address);
        server.service();
        Packet* reply = probe.receiveRaw();
        ASSERT_NE(reply, nullptr) << c.what;
        // The start values differ from what is expected: a reply too short to fill them fails the
        // checks below instead of passing by chance.
        std::uint32_t marker = 0, command = 99;
        reply->doU32(marker);
        reply->doU32(command);
        EXPECT_EQ(marker, Node::CONNECTIONLESS_MARKER) << c.what;
        EXPECT_EQ(command, c.command) << c.what;
        // Only a TEXT carries a string after the command, so the reply is read on only in that
        // case.
        if (command == NetHost::TEXT) {
            JString text;
            reply->doJString(text);
            EXPECT_EQ(text, c.text) << c.what;
            EXPECT_EQ(server.nodes.getCount(), 0) << c.what;
        } else {
            EXPECT_EQ(server.connected, std::vector<JString>{"x"}) << c.what;
        }
    }
}

// The version check runs on both ends. The server finds nothing wrong with the client and keeps a
// node for it, while the client reads the server's -0.50, makes no node and shows the text. The
// refusal stays local, which is why the counts differ: 1 on the server, 0 on the client.
TEST_F(HostProtocol, AClientHearsATooOldServerOnlyItself) {
    RecordingHost server(true, "srv", -0.5);
    RecordingHost client(false);
    connect(client, server);
    EXPECT_EQ(server.nodes.getCount(), 1);
    EXPECT_EQ(client.nodes.getCount(), 0);
    EXPECT_EQ(client.texts, std::vector<JString>{"Server must be at least version 0.00 of the game (it's -0.50)."});
}

TEST_F(HostProtocol, AClientListensOnlyToTheServerItAsked) {
    RecordingHost server(true);
    RecordingHost client(false);
    RecordingHost stranger(true);
    // The server is not serviced yet, so its answer cannot be there when the client handles the
    // two datagrams from other addresses.
    client.sendConnect(server.connection->address);
    stranger.NetHost::sendText(client.connection->address, "not you");
    NetConnection probe(NetAddress(LOOPBACK_IP, 0));
    Packet accept(PACKET_NETWORK, 64);
    std::uint32_t words[] = {Node::CONNECTIONLESS_MARKER, NetHost::ACCEPT};
    for (std::uint32_t& w : words) accept.doU32(w);
    probe.sendRaw(&accept, client.connection->address);
    client.service();
    EXPECT_TRUE(client.texts.empty());
    EXPECT_EQ(client.nodes.getCount(), 0);
    // Now the server answers the CONNECT that has been waiting. The client still accepts, so
    // ignoring the others did not end its attempt.
    steps({&server, &client}, 2, false);
    EXPECT_EQ(client.nodes.getCount(), 1);
}

TEST_F(HostProtocol, NodeDatagramLayout) {
    RecordingHost server(true);
    NetConnection probe(NetAddress(LOOPBACK_IP, 0));
    std::unique_ptr<Packet> request(connectPacket("Dodazed", 2.8, "probe", 0));
    probe.sendRaw(request.get(), server.connection->address);
    server.service();
    ASSERT_NE(probe.receiveRaw(), nullptr);  // the ACCEPT
    // The message is too long for one datagram and goes out as two chunks, 301 and 299 bytes,
    // together the 600 that were sent.
    server.sendAll(std::string(600, 'm'));

    struct Expected {
        std::uint8_t sequence;
        std::uint8_t bits;
        Bytes length;
        std::size_t chunk;
    };
    // The lengths are variable-length numbers, seven bits a byte with the low bits first and the
    // top bit meaning that more follows. 0xAD 0x02 is 45 + 2 * 128 = 301, and 0xAB 0x02 is 43 + 2
    // * 128 = 299.
    for (const Expected& e : {Expected{1, 0x03, {0xAD, 0x02}, 301}, Expected{2, 0x02, {0xAB, 0x02}, 299}}) {
        Packet* datagram = probe.receiveRaw();
        ASSERT_NE(datagram, nullptr);
        const Bytes bytes = bytesOf(*datagram);
        // Host id 4, sequence 1, bit byte 1, acknowledgement 1, length 2 and checksum 4 make 13
        // bytes before the chunk, so the first datagram has 314 bytes. The exact size must hold
        // before the offsets below are used.
        ASSERT_EQ(bytes.size(), 4 + 1 + 1 + 1 + 2 + 4 + e.chunk);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9),
                  (Bytes{0xDE, 0xC0, 0x5E, 0x00, e.sequence, e.bits, 0x00, e.length[0], e.length[1]}))
            << "host id, sequence, bit byte, acknowledgement 0, chunk length";
        // The checksum covers everything but itself.
        Bytes covered(bytes.begin(), bytes.begin() + 9);
        // Bytes 9 to 12 are the checksum itself and are skipped; the chunk starts at 13.
        covered.insert(covered.end(), bytes.begin() + 13, bytes.end());
        const std::uint32_t crc = calcCRC32(covered.data(), static_cast<std::int32_t>(covered.size()));
        // The checksum is sent with its low byte first.
        EXPECT_EQ(Bytes(bytes.begin() + 9, bytes.begin() + 13),
                  (Bytes{static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
                         static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)}));
        EXPECT_EQ(bytes.back(), 'm');
    }
    EXPECT_EQ(probe.receiveRaw(), nullptr);
    // The probe never acknowledges anything, so the server must keep both datagrams for a possible
    // resend.
    EXPECT_EQ(server.firstNode()->getUnackedCount(), 2);
}

TEST_F(HostProtocol, ResendsOnRequestAtMostOncePerRoundTrip) {
    RecordingHost server(true);
    NetConnection probe(NetAddress(LOOPBACK_IP, 0));
    Node* node = acceptProbe(server, probe);
    ASSERT_NE(node, nullptr);
    const NetAddress to = server.connection->address;
    server.sendAll("x");
    Packet* first = probe.receiveRaw();
    ASSERT_NE(first, nullptr);
    // Kept to compare with the resend below, byte for byte.
    const Bytes sent = bytesOf(*first);

    // A fresh node's ping is 0.25 s: 0.2 s after the send is too early.
    time.clock.advance(200);
    // The probe's own first datagram, acknowledging nothing and asking for number 1 again. Its
    // chunk "a" is still delivered although the request is turned down.
    sendBytes(probe, to, peerDatagram(node->nodeUID, 1, 0, 1, "a"));
    server.service();
    EXPECT_EQ(probe.receiveRaw(), nullptr);
    // Now 0.3 s have passed since the send, more than the ping of 0.25 s, so the same request is
    // granted.
    time.clock.advance(100);
    sendBytes(probe, to, peerDatagram(node->nodeUID, 2, 0, 1, "b"));
    server.service();
    Packet* again = probe.receiveRaw();
    ASSERT_NE(again, nullptr);
    // By now the server has received datagrams 1 and 2 from the probe, yet the resent bytes still
    // equal the first sending. The stored datagram goes out as it was, without a fresh
    // acknowledgement or checksum.
    EXPECT_EQ(bytesOf(*again), sent) << "resent unchanged";
    // Both requests are counted, but only the granted one counts as a resend.
    EXPECT_EQ(server.connection->getStats()->resendRequests, 2u);
    EXPECT_EQ(server.connection->getStats()->resends, 1u);
    EXPECT_EQ(contentOf(server), (std::vector<std::string>{"a", "b"}));

    // Acknowledging what was never sent: the whole datagram is ignored.
    sendBytes(probe, to, peerDatagram(node->nodeUID, 3, 5, 0, "c"));
    server.service();
    EXPECT_EQ(node->sequenceIn, 2);
    EXPECT_EQ(node->getUnackedCount(), 1);
    // The same number and chunk with a possible acknowledgement. It is taken, and the only stored
    // datagram is released.
    sendBytes(probe, to, peerDatagram(node->nodeUID, 3, 1, 0, "c"));
    server.service();
    EXPECT_EQ(node->sequenceIn, 3);
    EXPECT_EQ(node->getUnackedCount(), 0);

    // A datagram far beyond the receive window drops the peer, with a line.
    sendBytes(probe, to, peerDatagram(node->nodeUID, 4 + Node::WINDOW, 1, 0, "d"));
    server.service();
    EXPECT_EQ(server.nodes.getCount(), 0);
    EXPECT_NE(logText().find("WARNING: dropping probe (127.0.0.1:"), std::string::npos);
}

TEST_F(HostProtocol, NodeNamesAreMadeUnique) {
    RecordingHost server(true);
    Packet request(PACKET_NETWORK, 0);
    std::vector<JString> names;
    for (const char* asked : {"Ann", "Ann", "Ann", "", ""}) {
        // The ports run from 1 to 5, which gives each of the five requests an address of its own.
        request.sourceAddress.setPort(static_cast<std::uint16_t>(names.size() + 1));
        names.push_back(server.createNode(&request, asked)->name);
    }
    EXPECT_EQ(names, (std::vector<JString>{"Ann", "Ann-1", "Ann-2", "Anonymous", "Anonymous-1"}));
    // Three Anns exist, so 13 of these calls take Ann-3 to Ann-15 and the 14th finds all sixteen
    // names used. It ends up with Ann-15 a second time, so names are unique only up to that point.
    for (int i = 0; i < 14; ++i) server.createNode(&request, "Ann");
    EXPECT_EQ(static_cast<Node*>(server.nodes.tail)->name, "Ann-15") << "all sixteen taken: the last one tried";
    EXPECT_EQ(server.maxNodes, 4) << "createNode itself does not refuse";
}

TEST_F(HostProtocol, ShortAndUnknownDatagramsAreIgnored) {
    RecordingHost server(true);
    Packet request(PACKET_NETWORK, 0);
    request.sourceAddress = NetAddress(0x0A000001u, 5);
    Node* node = server.createNode(&request, "far");
    // In order: less than the marker, the marker with an unknown command, a command cut after two
    // bytes, and a DISCONNECT with two of its four id bytes.
    const std::vector<Bytes> ignored = {
        {0xFB, 0xFC, 0xFD},
        {0xFB, 0xFC, 0xFD, 0xFE, 0x09, 0x00, 0x00, 0x00},
        {0xFB, 0xFC, 0xFD, 0xFE, 0x03, 0x00},
        {0xFB, 0xFC, 0xFD, 0xFE, 0x03, 0x00, 0x00, 0x00, 0x01, 0x02},
    };
    for (const Bytes& b : ignored) {
        auto p = testsupport::packetOf(b);
        // They come from the node's own address, so the sender is no reason to ignore them.
        p->sourceAddress = request.sourceAddress;
        server.serviceInPacket(p.get());
    }
    EXPECT_EQ(server.nodes.getCount(), 1);

    // A DISCONNECT with the node's id from another IP address removes nothing.
    auto notice = [&](const NetAddress& from) {
        // Three words of four bytes: the marker, the command and the node's id.
        Packet p(PACKET_NETWORK, 12);
        std::uint32_t words[] = {Node::CONNECTIONLESS_MARKER, NetHost::DISCONNECT, node->nodeUID};
        for (std::uint32_t& w : words) p.doU32(w);
        // The packet was filled by writing; it must be turned round before the server can read it
        // from the start.
        p.rewindToRead();
        p.sourceAddress = from;
        server.serviceInPacket(&p);
    };
    notice(NetAddress(0x0A000002u, 5));
    EXPECT_EQ(server.nodes.getCount(), 1);
    // Same IP address but port 6 instead of 5. The server accepts this as the node's own notice
    // and removes it.
    notice(NetAddress(0x0A000001u, 6));
    EXPECT_EQ(server.nodes.getCount(), 0) << "the port is not compared";
    EXPECT_EQ(server.disconnected, std::vector<JString>{"far"});
}

// The same exchange runs twice, once over the emulated localhost and once over real UDP; the
// parameter is true for the emulated one.
class HostHandshake : public HostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HostHandshake, ConnectExchangeAndDisconnectOnDestruction) {
    // Must be set before the first host is made, because each host opens its connection while it
    // is constructed.
    network->bEmulateLocalhost = GetParam();
    // Held by pointer so that the test can destroy it halfway and watch what the clients hear.
    auto server = std::make_unique<RecordingHost>(true, "srv");
    RecordingHost client1(false, "Ann");
    RecordingHost client2(false, "Ann");
    ASSERT_TRUE(server->connection->isOpen()) << server->connection->failure;
    ASSERT_EQ(server->connection->bEmulated, GetParam());
    connect(client1, *server);
    connect(client2, *server);
    // The clients connect in this order, so the first keeps the name and the second, which asked
    // for the same one, gets the suffix.
    ASSERT_EQ(server->connected, (std::vector<JString>{"Ann", "Ann-1"}));
    EXPECT_EQ(client1.connected, std::vector<JString>{"ServerPlayer"});
    // The ids match crosswise: the client's node for the server carries the server's id, and the
    // server's node for the client carries the client's.
    EXPECT_EQ(client1.firstNode()->nodeUID, server->hostUID);
    EXPECT_EQ(client1.hostUID, server->firstNode()->nodeUID);

    // A second CONNECT from a known address changes nothing.
    client1.sendConnect(server->connection->address);
    server->service();
    EXPECT_EQ(server->nodes.getCount(), 2);
    EXPECT_NE(logText().find("already exists"), std::string::npos);

    client1.sendAll("from Ann");
    client2.sendAll("from Ann-1");
    server->sendAll("to all");
    steps({server.get(), &client1, &client2}, 3);
    EXPECT_EQ(contentOf(*server), (std::vector<std::string>{"from Ann", "from Ann-1"}));
    EXPECT_EQ(contentOf(client1), std::vector<std::string>{"to all"});
    EXPECT_EQ(contentOf(client2), std::vector<std::string>{"to all"});

    // The destructor sends the DISCONNECT notices. From here on only the clients may be stepped.
    server.reset();
    steps({&client1, &client2}, 1, false);
    EXPECT_EQ(client1.nodes.getCount(), 0);
    EXPECT_EQ(client2.disconnected, std::vector<JString>{"ServerPlayer"});
}

INSTANTIATE_TEST_SUITE_P(EmulatedAndUdp, HostHandshake, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Emulated" : "Udp"; });

TEST_F(HostProtocol, ASilentPeerTimesOutWithoutNotice) {
    RecordingHost server(true);
    RecordingHost client(false);
    connect(client, server);
    ASSERT_EQ(server.nodes.getCount(), 1);
    const double created = server.firstNode()->lastInTime;
    // The connecting has already moved the clock on, so the time since the last datagram is taken
    // off to land 4.99 s after it. The cast to whole milliseconds rounds down, which can only make
    // this a little earlier.
    time.clock.advance(static_cast<std::uint32_t>((created + 4.99 - JovNetwork::getTime()) * 1000.0));
    server.service();
    EXPECT_EQ(server.nodes.getCount(), 1);
    // About 5.01 s after the last datagram, just past the limit of 5 s.
    time.clock.advance(20);
    server.service();
    EXPECT_EQ(server.nodes.getCount(), 0);
    EXPECT_EQ(server.disconnected, std::vector<JString>{"me"});
    client.service();
    // The server dropped the node without telling the client, so servicing the client finds no
    // notice to log.
    EXPECT_EQ(logText().find("CLIENT: New DISCONNECT notify"), std::string::npos);
}

// A peer that falls silent while the game sends it the most it ever sends
// (a full shared message every net tick, 20 a second) is ended by the
// time-out, not by the bound on what it leaves unacknowledged; a sender that
// goes on without pause past that bound is still cut.
TEST_F(HostProtocol, TheUnacknowledgedBoundNeverUndercutsTheTimeOut) {
    RecordingHost server(true);
    NetConnection probe(NetAddress(LOOPBACK_IP, 0));
    ASSERT_NE(acceptProbe(server, probe), nullptr);
    const double joined = server.firstNode()->lastInTime;
    const std::string shared(static_cast<std::size_t>(Packet::DEFAULT_CAPACITY), 's');
    int mostUnacked = 0;
    double lastSeen = joined;
    // 200 ticks of 50 ms are 10 s, twice the time-out, so the loop ends even if the node is never
    // dropped.
    for (int tick = 0; tick < 200 && server.nodes.getCount() == 1; ++tick) {
        lastSeen = JovNetwork::getTime();
        server.sendAll(shared);
        // sendAll can itself drop the node, so the count is checked again before the first node is
        // used.
        if (server.nodes.getCount() == 1) mostUnacked = server.firstNode()->getUnackedCount();
        time.clock.advance(50);
        server.service();
    }
    EXPECT_EQ(server.nodes.getCount(), 0);
    // The time is taken at the start of a tick, before its 50 ms pass, so it may lie one tick
    // short of the 5 s.
    EXPECT_GE(lastSeen - joined, 5.0 - 0.05);
    // A full message takes 129 datagrams, and 5 s hold about 100 ticks: about 12900 datagrams,
    // none of them acknowledged.
    EXPECT_GT(mostUnacked, 12000) << "5 s of full messages";
    EXPECT_NE(logText().find("probe (127.0.0.1:"), std::string::npos);
    EXPECT_NE(logText().find("timed out."), std::string::npos);
    // Checked before the second half, which does write this line into the same log.
    EXPECT_EQ(logText().find("acknowledges too little"), std::string::npos);

    // The same traffic without the time passing between the messages.
    ASSERT_NE(acceptProbe(server, probe), nullptr);
    // The clock stands still in this loop, so the time-out cannot be what ends it.
    int sent = 0;
    for (; sent < 2 * Node::WINDOW / 129 && server.nodes.getCount() == 1; ++sent) {
        EXPECT_LE(server.firstNode()->getUnackedCount(), Node::WINDOW);
        server.sendAll(shared);
    }
    EXPECT_EQ(server.nodes.getCount(), 0);
    // WINDOW / 129 whole messages fit within the bound and the next one crosses it. That message
    // is counted too, because the counter goes up after the send that cut the peer.
    EXPECT_EQ(sent, Node::WINDOW / 129 + 1);
    EXPECT_NE(logText().find("WARNING: dropping probe (127.0.0.1:"), std::string::npos);
    EXPECT_NE(logText().find("acknowledges too little"), std::string::npos);
}

// Also counts the lines of a log when given a newline.
std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// Datagrams that need no connection cost a sender nothing: a flood of them
// leaves a few lines a second of each kind, then the count of the rest.
TEST_F(HostProtocol, AFloodOfConnectionlessDatagramsLeavesAFewLinesASecond) {
    RecordingHost server(true);
    NetConnection probe(NetAddress(LOOPBACK_IP, 0));
    Node* node = acceptProbe(server, probe);
    ASSERT_NE(node, nullptr);
    // The probe already fills the only place, so every CONNECT from another address is answered
    // with the refusal for a full server.
    server.maxNodes = 1;
    // Leaves the second in which the probe connected, so its line does not use up part of the
    // flood's share.
    time.clock.advance(1000);
    // A second address is needed: a CONNECT from the probe would be treated as one from a known
    // peer instead of being refused.
    NetConnection stranger(NetAddress(LOOPBACK_IP, 0));
    const NetAddress to = server.connection->address;
    std::unique_ptr<Packet> connect(connectPacket("Dodazed", 2.8, "x", 0));
    const Bytes disconnect = {0xFB, 0xFC, 0xFD, 0xFE, 0x03, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04};
    Bytes corrupt = peerDatagram(node->nodeUID, 1, 0, 0, "data");
    // Changed after the checksum was computed, so the header still names the probe's node but the
    // contents no longer match.
    corrupt.back() ^= 0xFF;

    const std::size_t linesBefore = countOf(logText(), "\n");
    constexpr int FLOOD = 600;
    // In small batches, so that no datagram is lost in the socket's buffer.
    for (int sent = 0; sent < FLOOD; sent += 20) {
        for (int i = 0; i < 20; ++i) {
            stranger.sendRaw(connect.get(), to);
            sendBytes(stranger, to, disconnect);
            sendBytes(probe, to, corrupt);
        }
        server.service();
    }
    std::string log = logText();
    // The clock does not move during the flood, so all 600 rounds fall into one second and five of
    // each kind are logged.
    EXPECT_EQ(countOf(log, "New Connect attempt"), 1u + 5u) << "the probe's and five of the flood";
    EXPECT_EQ(countOf(log, "Sending FULL"), 5u) << "one CONNECT's lines go together";
    EXPECT_EQ(countOf(log, "New DISCONNECT notify"), 5u);
    EXPECT_EQ(countOf(log, "received corrupt packet contents"), 5u);
    // Five CONNECTs with two lines each, five DISCONNECT lines and five for corrupt contents: 10 +
    // 5 + 5 = 20.
    EXPECT_LE(countOf(log, "\n") - linesBefore, 20u);
    EXPECT_EQ(countOf(log, "left out"), 0u) << "the second is not over yet";

    time.clock.advance(1000);
    // The summary is written by servicing once the second is over, even with no new datagram. 600
    // sent less 5 logged leaves 595.
    server.service();
    log = logText();
    EXPECT_NE(log.find("The lines of 595 more CONNECT attempts in the last second were left out of the log."),
              std::string::npos)
        << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
    EXPECT_NE(log.find("The lines of 595 more DISCONNECT notices in the last second"), std::string::npos);
    EXPECT_NE(log.find("The lines of 595 more corrupt datagrams in the last second"), std::string::npos);
    EXPECT_EQ(server.nodes.getCount(), 1) << "a DISCONNECT that names no node removes none";

    // A new second writes lines again, and the count goes out only once.
    stranger.sendRaw(connect.get(), to);
    server.service();
    time.clock.advance(1000);
    server.service();
    log = logText();
    // The probe's line, five from the flood and this new one.
    EXPECT_EQ(countOf(log, "New Connect attempt"), 1u + 6u);
    // One summary for each of the three kinds, all from the flood. The later second left nothing
    // out and so adds none.
    EXPECT_EQ(countOf(log, "left out"), 3u);
}

}  // namespace
