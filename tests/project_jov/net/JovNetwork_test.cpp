// The network subsystem object: its setting and the loop-back emulation queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JovNetwork.h"
#include "TestEngine.h"

namespace {

// Owns one network object per test. Tests that need other settings reset the pointer, change the
// configuration and construct the object again, because the settings are read during construction.
class Network : public TestEngine {
protected:
    void SetUp() override { network = std::make_unique<JovNetwork>(); }
    void TearDown() override { network.reset(); }

    void send(const NetAddress& from, const NetAddress& to, const std::string& bytes) {
        network->sendEmulatedPacket(from, to, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    // The next datagram for to, "" when there is none.
    std::string receive(const NetAddress& to, NetAddress* sender = nullptr, std::uint32_t capacity = 64) {
        // The buffer has exactly the stated capacity, so a test can pass a small one to see a
        // datagram cut. The string is built from the reported length and not from a terminator.
        std::vector<char> buffer(capacity);
        NetAddress from;
        std::uint32_t length = 0;
        if (!network->receiveEmulatedPacket(from, to, buffer.data(), capacity, length)) return "";
        if (sender != nullptr) *sender = from;
        return std::string(buffer.data(), length);
    }

    std::unique_ptr<JovNetwork> network;
    // The three links share one IP and differ in port alone, so the queue has to compare ports to
    // keep them apart.
    const NetAddress a{0x7F000001u, 1};
    const NetAddress b{0x7F000001u, 2};
    const NetAddress c{0x7F000001u, 3};
};

}  // namespace

TEST_F(Network, MissingSettingIsAddedAsYesAndAPresentOneWins) {
    EXPECT_TRUE(network->bEmulateLocalhost);
    EXPECT_EQ(jov()->config->getString("JovNetwork", "bEmulateLocalhost"), "Yes");
    // The first object has to go before the setting changes. Its replacement then finds a value
    // already present and must not overwrite it with the default. The log checked below covers
    // both the start and the clean-up.
    network.reset();
    jov()->config->setBool("JovNetwork", "bEmulateLocalhost", false);
    network = std::make_unique<JovNetwork>();
    EXPECT_FALSE(network->bEmulateLocalhost);
    const std::string log = logText();
    EXPECT_NE(log.find("JovNetwork(): Starting...\n"), std::string::npos);
    EXPECT_NE(log.find("~JovNetwork(): Cleaning up...\n"), std::string::npos);
}

TEST_F(Network, EmulatedPortsCountFromOneAndWrap) {
    EXPECT_EQ(network->allocateEmulatedPort(), 1);
    EXPECT_EQ(network->allocateEmulatedPort(), 2);
    // Jumps to the last 16-bit port so that the wrap to 0 can be seen without 65535 calls.
    network->nextEmulatedPort = 65535;
    EXPECT_EQ(network->allocateEmulatedPort(), 65535);
    EXPECT_EQ(network->allocateEmulatedPort(), 0);
}

TEST_F(Network, EachLinkReceivesItsDatagramsInOrder) {
    // The datagram for c lies between the two for b. Receiving for b has to step over it and leave
    // it queued, which the count of 1 and the last receive confirm.
    send(a, b, "first");
    send(a, c, "other");
    send(c, b, "second");
    NetAddress sender;
    EXPECT_EQ(receive(b, &sender), "first");
    EXPECT_EQ(sender, a);
    EXPECT_EQ(receive(b, &sender), "second");
    EXPECT_EQ(sender, c);
    EXPECT_EQ(receive(b), "");
    EXPECT_EQ(network->getEmulatedPacketCount(), 1);
    EXPECT_EQ(receive(c), "other");
}

TEST_F(Network, NothingQueuedChangesNothing) {
    send(a, b, "x");
    // The sender and length start with recognisable values, so a failed receive that wrote to
    // either would be noticed.
    NetAddress sender(0x01020304u, 7);
    std::uint32_t length = 99;
    char buffer[4];
    EXPECT_FALSE(network->receiveEmulatedPacket(sender, c, buffer, sizeof buffer, length));
    EXPECT_EQ(sender.toString(), "1.2.3.4:7");
    EXPECT_EQ(length, 99u);
    EXPECT_EQ(network->getEmulatedPacketCount(), 1);
}

TEST_F(Network, ADatagramLongerThanTheBufferIsCut) {
    send(a, b, "0123456789");
    // The six bytes that do not fit are lost with the datagram. The count of 0 shows that the
    // remainder is not kept for a second receive.
    EXPECT_EQ(receive(b, nullptr, 4), "0123");
    EXPECT_EQ(network->getEmulatedPacketCount(), 0);
}

TEST_F(Network, FlushDropsWhatWasSentToALinkAndKeepsWhatItSent) {
    send(b, a, "to a");
    send(a, b, "from a");
    send(c, a, "to a again");
    // Flushing selects by destination: both datagrams addressed to a go, while the one a sent to b
    // stays and is still delivered.
    network->flushEmulatedPackets(a);
    EXPECT_EQ(network->getEmulatedPacketCount(), 1);
    EXPECT_EQ(receive(b), "from a");
    // Nothing is addressed to c and b has already taken its datagram, so this flush logs a length
    // of 0.
    network->flushEmulatedPackets(c);
    const std::string log = logText();
    EXPECT_NE(log.find("flushEmulatedPackets(): Flushed packets for 127.0.0.1:1, queue length is now 1.\n"),
              std::string::npos);
    EXPECT_NE(log.find("flushEmulatedPackets(): Flushed packets for 127.0.0.1:3, queue length is now 0.\n"),
              std::string::npos);
}

TEST_F(Network, AFullQueueDropsItsOldestDatagrams) {
    // Two more than the limit are sent, so "0" and "1" are pushed out and "2" becomes the oldest
    // one left.
    for (int i = 0; i < JovNetwork::MAX_EMULATED_PACKETS + 2; ++i) send(a, b, std::to_string(i));
    EXPECT_EQ(network->getEmulatedPacketCount(), JovNetwork::MAX_EMULATED_PACKETS);
    EXPECT_EQ(network->droppedEmulatedPackets, 2u);
    EXPECT_EQ(receive(b), "2");
}

TEST_F(Network, TheQueueIsBoundedInBytesAndRefusesImpossibleLengths) {
    const std::string big(60000, 'x');
    // Integer division gives the number of whole 60000-byte datagrams the byte limit can hold. The
    // three extra sends below must each push out an older one, leaving this same count.
    const int fits = static_cast<int>(JovNetwork::MAX_EMULATED_BYTES / big.size());
    for (int i = 0; i < fits + 3; ++i) send(a, b, big);
    EXPECT_LE(network->getEmulatedByteCount(), JovNetwork::MAX_EMULATED_BYTES);
    EXPECT_EQ(network->getEmulatedPacketCount(), fits);
    std::vector<char> tooLong(JovNetwork::MAX_DATAGRAM + 1);
    EXPECT_FALSE(network->sendEmulatedPacket(a, b, tooLong.data(), static_cast<std::uint32_t>(tooLong.size())));
    // The limit itself is still a legal length; one byte more is refused. This send meets a queue
    // already filled with large datagrams and still has to succeed.
    EXPECT_TRUE(network->sendEmulatedPacket(a, b, tooLong.data(), JovNetwork::MAX_DATAGRAM));
}

TEST_F(Network, AFloodingLinkEvictsItsOwnDatagrams) {
    // The two quiet datagrams are the oldest in the queue, so dropping simply the oldest would
    // lose them first. The flood from a presses on the packet limit with short datagrams and then
    // on the byte limit with large ones, and the evictions have to fall on a's own traffic.
    send(c, b, "quiet");
    send(b, c, "quiet too");
    for (int i = 0; i < JovNetwork::MAX_EMULATED_PACKETS * 2; ++i) send(a, b, "flood");
    const std::string big(60000, 'y');
    for (int i = 0; i < 200; ++i) send(a, b, big);
    EXPECT_EQ(receive(b), "quiet");
    EXPECT_EQ(receive(c), "quiet too");
}

TEST_F(Network, ThePortIsASetting) {
    EXPECT_EQ(network->port, JovNetwork::DEFAULT_PORT);
    EXPECT_EQ(jov()->config->getInt("JovNetwork", "port"), 23006);
    network.reset();
    jov()->config->setInt("JovNetwork", "port", 4000);
    network = std::make_unique<JovNetwork>();
    EXPECT_EQ(network->port, 4000);
}

TEST_F(Network, QueuedDatagramsGoWithTheNetworkObject) {
    send(a, b, "left behind");
    // Destroys the network while a datagram is still queued, so the queue's contents have to be
    // released along with it.
    network.reset();
    // The fixture checks that no engine object outlives the test.
}

TEST(NetworkErrorText, IsThePlatformText) { EXPECT_EQ(JovNetwork::getErrorText(ENOENT), "No such file or directory"); }
