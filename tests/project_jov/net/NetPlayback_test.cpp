// Recording a role's messages to a file and playing them back with their
// timing, and the files a playback refuses or ends on.
#include "NetPlayback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HostTest.h"
#include "KeyCodes.h"
#include "NetRecording.h"
#include "NetRole.h"
#include "RootObjectBase.h"
#include "ScriptedInput.h"
#include "TestSupport.h"

namespace {

// The file header as the tests expect it, 52 bytes: the name from 0, the version from 32 and the
// host's id from 48, low byte first. Unused bytes stay zero, and replacing as many bytes as are
// put in keeps the length. The id 0x01020304 becomes 04 03 02 01.
std::string header(const std::string& name = "Dodazed", const std::string& version = "2.80",
                   std::uint32_t uid = 0x01020304u) {
    std::string h(52, '\0');
    h.replace(0, name.size(), name);
    h.replace(32, version.size(), version);
    for (int i = 0; i < 4; ++i) h[48 + static_cast<std::size_t>(i)] = static_cast<char>(uid >> (8 * i));
    return h;
}

// The bytes of the double as they lie in memory.
std::string timeField(double t) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &t, 8);
    return bytes;
}

// One record: 8 bytes of time, 4 of length with the low byte first, then the message. "one" makes
// 15 bytes, and an empty message 12.
std::string record(double t, const std::string& message) {
    std::string r = timeField(t);
    const std::uint32_t n = static_cast<std::uint32_t>(message.size());
    for (int i = 0; i < 4; ++i) r += static_cast<char>(n >> (8 * i));
    return r + message;
}

// Gives the playback tests a recording file made from raw bytes and a loop that polls it on the
// test's own clock, so no real time passes.
class PlaybackTest : public HostTest {
protected:
    void writeFile(const std::string& bytes) { testsupport::writeWholeFile("rec.net", bytes); }
    // Polls the playback once every net tick for the given time; the times
    // (since the header was read) at which records came out, and their bytes.
    std::vector<std::pair<double, std::string>> play(NetPlayback& playback, double seconds) {
        std::vector<std::pair<double, std::string>> out;
        const double start = JovNetwork::getTime();
        for (double t = 0.0; t < seconds; t += 0.05) {
            // One poll a tick, so at most one record comes out each time. The packet belongs to
            // the caller; its bytes are copied before it is deleted.
            if (Packet* p = playback.getNextPacket()) {
                out.emplace_back(JovNetwork::getTime() - start,
                                 std::string(reinterpret_cast<const char*>(p->getData()),
                                             static_cast<std::size_t>(p->getDataLength())));
                delete p;
            }
            time.clock.advance(50);
        }
        return out;
    }
};

TEST_F(PlaybackTest, RecordsComeOutWithTheirRecordedSpacing) {
    {
        // The inner block ends the recording, so the file is complete before it is read below.
        NetRecording recording("rec.net");
        recording.recordHeader(0x01020304u);
        for (auto [t, text] : {std::pair<double, const char*>{10.0, "one"}, {10.5, "two"}, {12.0, "three"}}) {
            Packet p(PACKET_NETWORK, 16);
            p.doBytes(const_cast<char*>(text), static_cast<std::int32_t>(std::strlen(text)));
            // The record's time comes from the packet, not from the clock, which stands still
            // here.
            p.timeStamp = t;
            recording.recordPacket(p);
        }
    }
    EXPECT_EQ(testsupport::readWholeFile("rec.net"),
              header() + record(10.0, "one") + record(10.5, "two") + record(12.0, "three"));

    NetPlayback playback("rec.net");
    std::uint32_t uid = 0;
    ASSERT_TRUE(playback.playbackHeader(&uid));
    EXPECT_EQ(uid, 0x01020304u);
    const auto out = play(playback, 3.0);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].second, "one");
    EXPECT_NEAR(out[0].first, 0.0, 1e-9);
    // Only the spacing counts: the first record is due at once, and the times 10.0, 10.5 and 12.0
    // come out at 0, 0.5 and 2.0 s.
    EXPECT_NEAR(out[1].first, 0.5, 1e-6);
    EXPECT_NEAR(out[2].first, 2.0, 1e-6);
    EXPECT_EQ(out[2].second, "three");
    EXPECT_TRUE(playback.bFinished) << "the file ended right after the last record";
}

TEST_F(PlaybackTest, HoldingF11MakesTheNextRecordDueAtOnce) {
    // Records 5 s apart, so without the key only the first could come out in the first 0.1 s.
    writeFile(header() + record(10.0, "a") + record(15.0, "b") + record(20.0, "c") + record(25.0, "d"));
    NetPlayback playback("rec.net");
    std::uint32_t uid = 0;
    ASSERT_TRUE(playback.playbackHeader(&uid));
    testsupport::ScriptedInput input;
    input.keys[DIK_F11] = 1;
    // Two ticks, at 0 and 0.05 s, deliver a and b. Reading b also schedules c while the key is
    // still down.
    std::vector<std::pair<double, std::string>> out = play(playback, 0.1);
    input.keys[DIK_F11] = 0;
    const double released = 0.1;
    // The second call measures from its own start, so the 0.1 s already played are added to put
    // all times on one scale.
    for (auto& [t, text] : play(playback, 6.0)) out.emplace_back(t + released, text);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[0].first, 0.0, 1e-6);
    EXPECT_NEAR(out[1].first, 0.05, 1e-6) << "one record a net tick";
    EXPECT_NEAR(out[2].first, 0.1, 1e-6) << "scheduled while the key was held";
    // c became due at 0.05 s though it came out at 0.1 s, and d follows its due time by 25 - 20 =
    // 5 s.
    EXPECT_NEAR(out[3].first, 5.05, 1e-6) << "then the recorded spacing from when c became due";
    EXPECT_EQ(out[3].second, "d");
}

TEST_F(PlaybackTest, RefusedAndDamagedFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        bool headerOk;
        std::size_t delivered;
    };
    // The file cut inside a record keeps 14 of its 16 bytes, so two of the four message bytes are
    // lacking; the whole record before it is still delivered. The length past the cap is
    // 0x7FFFFFFF, the largest that is still positive as a signed number, so a test for negative
    // lengths alone would not catch it.
    const Case cases[] = {
        {"another version", header("Dodazed", "2.81") + record(1.0, "x"), false, 0},
        {"another game", header("Other") + record(1.0, "x"), false, 0},
        {"too short for a header", header().substr(0, 40), false, 0},
        {"no records", header(), true, 0},
        {"cut after a time field", header() + record(1.0, "x") + timeField(1.0), true, 1},
        {"cut inside a record", header() + record(1.0, "x") + record(1.0, "yyyy").substr(0, 14), true, 1},
        {"a length past the cap", header() + timeField(1.0) + std::string("\xFF\xFF\xFF\x7F", 4), true, 0},
    };
    for (const Case& c : cases) {
        writeFile(c.bytes);
        NetPlayback playback("rec.net");
        std::uint32_t uid = 0;
        EXPECT_EQ(playback.playbackHeader(&uid), c.headerOk) << c.what;
        // The playback is polled even after a refused header: it must then deliver nothing and
        // count as finished.
        EXPECT_EQ(play(playback, 0.2).size(), c.delivered) << c.what;
        EXPECT_TRUE(playback.bFinished) << c.what;
    }
    NetPlayback missing("no-such-file.net");
    std::uint32_t uid = 0;
    EXPECT_FALSE(missing.playbackHeader(&uid));
    EXPECT_EQ(missing.getNextPacket(), nullptr);
}

TEST_F(PlaybackTest, ARoleRecordsItsWorldAndAnotherReplaysIt) {
    auto server = std::make_unique<NetRole>("Dodazed", 2.80, "srv", 0, true);
    server->hostUID = 77;
    server->startRecording("empty.net");
    // Releasing the recording closes the file, so that its full size can be read.
    server->netRecording.reset();
    // The 52-byte header and one record of 12 bytes, a time and a length with no message after
    // them.
    EXPECT_EQ(testsupport::readWholeFile("empty.net").size(), 52u + 12u) << "an empty map is one empty record";

    auto* root = new RootObjectBase;
    server->registerObject(root, 1);
    auto* ship = new JovBase;
    root->addTail(ship);
    server->registerObject(ship, 40);
    ship->state = 5;
    server->startRecording("world.net");
    server->netRecording.reset();
    // The network must not keep pointing to the role once it is destroyed, so the pointer is
    // cleared first.
    network->THEROLE = nullptr;
    server.reset();

    auto client = std::make_unique<NetRole>("Dodazed", 2.80, "cli", 0, false);
    ASSERT_TRUE(client->startPlayback("world.net"));
    // The client takes the id from the file's header, where the server's 77 was recorded.
    EXPECT_EQ(client->hostUID, 77u);
    jov()->timer.frameStart = 0.05;
    // This one tick both rebuilds the world from the only record and reaches the end of the file.
    client->tick(0.0, 0.0);
    JovBase* copy = client->lookupObject(40);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->state, 5u);
    // The ship hangs under the client's own root, so the tree was restored along with the single
    // objects.
    EXPECT_EQ(copy->owner, client->root);
    EXPECT_EQ(client->quitReason, NetRole::PLAYBACK_FINISHED);
    EXPECT_EQ(client->getQuitReasonText(), "Playback finished.");
    network->THEROLE = nullptr;
}

TEST_F(PlaybackTest, RecordingAgainUnderTheSameNameStartsAFreshFile) {
    auto server = std::make_unique<NetRole>("Dodazed", 2.80, "srv", 0, true);
    server->hostUID = 77;
    server->startRecording("same.net");
    // Still in the stream's buffer when the second recording starts.
    Packet late(PACKET_NETWORK, 16);
    char text[] = "late";
    // Four bytes, without the closing zero of the array.
    late.doBytes(text, 4);
    late.timeStamp = 3.0;
    server->netRecording->recordPacket(late);

    // A different id tells the two headers apart when the file is read back.
    server->hostUID = 78;
    // The first recording has to be closed before the file is opened afresh. In the other order
    // its buffered "late" would be written into the new file.
    server->startRecording("same.net");
    server->netRecording.reset();
    const std::string file = testsupport::readWholeFile("same.net");
    ASSERT_EQ(file.size(), 52u + 12u) << "only the second recording's header and empty world";
    EXPECT_EQ(file.substr(0, 52), header("Dodazed", "2.80", 78));
    EXPECT_EQ(file.find("late"), std::string::npos);
    network->THEROLE = nullptr;
}

}  // namespace
