/*
 * Checks the packet's wire format in both directions. The same "do" calls write or read depending
 * on bWriting, and rewindToRead turns a written packet into one to be read, so a test writes,
 * rewinds and repeats the calls in the same order. One table fixes the exact bytes of the written
 * forms, and a round trip covers the values read back. Malformed received bytes must only mark the
 * packet invalid, while wrong use by the writer, such as a null class, is fatal. Other tests cover
 * cutting, joining, resetting and growing packets.
 */
#include "Packet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CRC32.h"
#include "ExpectFatal.h"
#include "JColor.h"
#include "JovBase.h"
#include "NetTestEngine.h"
#include "ResourceManager.h"
#include "RuntimeClassManager.h"
#include "V3.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::packetOf;
using testsupport::writtenBytes;

// Strings travel with each byte XORed with STRING_MASK. XOR undoes itself, so this serves both for
// bytes expected from a writer and for bytes given to a reader.
std::uint8_t masked(char c) { return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ Packet::STRING_MASK); }

class PacketTest : public NetTestEngine {};

// A signed varint keeps its sign in bit 6 of the first byte, which leaves six bits there for the
// magnitude and seven in each later byte. So -5 is 0x40 + 5 = 0x45, and 64 no longer fits the
// first byte and becomes 80 01. For -100 the low six bits are 36, giving 0x24 + 0x40 + 0x80 =
// 0xE4, and the remaining 64 gives 01.
TEST_F(PacketTest, WireBytesOfEveryForm) {
    struct Case {
        const char* what;
        std::function<void(Packet&)> write;
        Bytes bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"bit byte opens first, second bit shares it",
         [](Packet& p) {
             // The first bit claims a byte where it is written, and later bits fill that byte,
             // lowest first, even after other data. So true gives 01, then 300 = 2 * 128 + 44
             // gives AC 02, and the false goes back into the first byte as bit 1 and adds nothing
             // to the length.
             bool t = true, f = false;
             std::uint32_t v = 300;
             p.doBool(t);
             p.doVarInt(v);
             p.doBool(f);
         },
         {0x01, 0xAC, 0x02}},
        {"nine bits open a second bit byte",
         [](Packet& p) {
             // Eight set bits fill the first byte as FF, and the ninth has to start a new one.
             for (int i = 0; i < 9; ++i) {
                 bool t = true;
                 p.doBool(t);
             }
         },
         {0xFF, 0x01}},
        {"bits, low count only",
         [](Packet& p) {
             // 0xFD ends in the bits 101, so a count of 3 sends 5 and drops the higher bits.
             std::uint8_t b = 0xFD;
             p.doBits(b, 3);
         },
         {0x05}},
        {"varint 0", [](Packet& p) { std::uint32_t v = 0; p.doVarInt(v); }, {0x00}},
        {"varint 127", [](Packet& p) { std::uint32_t v = 127; p.doVarInt(v); }, {0x7F}},
        {"varint 128", [](Packet& p) { std::uint32_t v = 128; p.doVarInt(v); }, {0x80, 0x01}},
        {"varint max", [](Packet& p) { std::uint32_t v = 0xFFFFFFFFu; p.doVarInt(v); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"signed 0", [](Packet& p) { std::int32_t v = 0; p.doSignedVarInt(v); }, {0x00}},
        {"signed 5", [](Packet& p) { std::int32_t v = 5; p.doSignedVarInt(v); }, {0x05}},
        {"signed -5", [](Packet& p) { std::int32_t v = -5; p.doSignedVarInt(v); }, {0x45}},
        {"signed -1", [](Packet& p) { std::int32_t v = -1; p.doSignedVarInt(v); }, {0x41}},
        {"signed 64", [](Packet& p) { std::int32_t v = 64; p.doSignedVarInt(v); }, {0x80, 0x01}},
        {"signed -100", [](Packet& p) { std::int32_t v = -100; p.doSignedVarInt(v); }, {0xE4, 0x01}},
        {"signed min", [](Packet& p) { std::int32_t v = std::numeric_limits<std::int32_t>::min(); p.doSignedVarInt(v); },
         {0xC0, 0x80, 0x80, 0x80, 0x10}},
        {"half 1.0", [](Packet& p) { float v = 1.0f; p.doHalfFloat(v); }, {0x00, 0x3C}},
        {"half -1.5", [](Packet& p) { float v = -1.5f; p.doHalfFloat(v); }, {0x00, 0xBE}},
        {"half 100", [](Packet& p) { float v = 100.0f; p.doHalfFloat(v); }, {0x40, 0x56}},
        {"half 130000", [](Packet& p) { float v = 130000.0f; p.doHalfFloat(v); }, {0xEF, 0x7F}},
        {"half 3.1e-5", [](Packet& p) { float v = 3.1e-5f; p.doHalfFloat(v); }, {0x10, 0x00}},
        {"half 1e-9 clamps up", [](Packet& p) { float v = 1e-9f; p.doHalfFloat(v); }, {0x10, 0x00}},
        {"half 1e9 clamps down", [](Packet& p) { float v = 1e9f; p.doHalfFloat(v); }, {0xEF, 0x7F}},
        {"half -1e9 clamps", [](Packet& p) { float v = -1e9f; p.doHalfFloat(v); }, {0xEF, 0xFF}},
        {"half -0.0", [](Packet& p) { float v = -0.0f; p.doHalfFloat(v); }, {0x00, 0x00}},
        {"half not-a-number", [](Packet& p) { float v = std::nanf(""); p.doHalfFloat(v); }, {0x00, 0x00}},
        {"float 1.0", [](Packet& p) { double v = 1.0; p.doFloat(v); }, {0x00, 0x00, 0x80, 0x3F}},
        {"address 1.2.3.4 port 80",
         [](Packet& p) { NetAddress a(0x01020304u, 80); p.doNetAddress(a); },
         {0x04, 0x03, 0x02, 0x01, 0x50, 0x00}},
        {"colour blue green red alpha",
         [](Packet& p) {
             // The constructor takes red first, but blue goes out first: 33 22 11, with alpha
             // still last.
             JColor c(0x11, 0x22, 0x33, 0x44);
             p.doJColor(c);
         },
         {0x33, 0x22, 0x11, 0x44}},
        {"empty string", [](Packet& p) { JString s; p.doJString(s); }, {0x00}},
        {"string", [](Packet& p) { JString s("ab"); p.doJString(s); }, {0x02, masked('a'), masked('b')}},
        {"null pointer", [](Packet& p) { JovBase* o = nullptr; EXPECT_FALSE(p.doPointer2(o)); }, {0x00}},
        {"sequence header",
         [](Packet& p) {
             // The sequence goes out as a varint, 300 as AC 02, and the fragment flag follows as a
             // bit in a byte of its own.
             p.sequence = 300;
             p.bMoreFragments = true;
             p.doSequenceHeader();
         },
         {0xAC, 0x02, 0x01}},
        {"V3 in the plane",
         [](Packet& p) {
             // Only x and y are written, as two half floats of two bytes each; the 7 is dropped,
             // so a reader gets 0 for z.
             V3 v(1.0f, -1.5f, 7.0f);
             p.doV3XY(v);
         },
         {0x00, 0x3C, 0x00, 0xBE}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Packet p(PACKET_NETWORK, 64);
        c.write(p);
        EXPECT_EQ(writtenBytes(p), c.bytes) << c.what;
    }
}

TEST_F(PacketTest, ClassIdIsTheIndexOrInDebugTheHash) {
    RuntimeClass* c = JovBase::staticRuntimeClass();
    Packet plain(PACKET_NETWORK, 16);
    plain.doClassID(c);
    // One expected byte is right only while the class has a small index; a larger one would need
    // more bytes.
    EXPECT_EQ(writtenBytes(plain), Bytes{static_cast<std::uint8_t>(c->index)});
    Packet debug(PACKET_NETWORK | PACKET_DEBUG, 16);
    debug.doClassID(c);
    // The hash is sent whole, low byte first, so it takes four bytes whatever its value.
    const std::uint32_t h = c->hash;
    EXPECT_EQ(writtenBytes(debug), (Bytes{static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(h >> 8),
                                          static_cast<std::uint8_t>(h >> 16), static_cast<std::uint8_t>(h >> 24)}));
}

// Every "do" operation written and read back by the same sequence of calls.
TEST_F(PacketTest, EveryOperationRoundTrips) {
    NetRole* role = makeRole(true);
    auto* registered = new JovBase;
    // An object pointer travels as the object's id, so the object must be registered with the role
    // for the writer to send it and for the reader to find it.
    role->registerObject(registered, 42);
    role->globalPacket.reset();
    jov()->resourceManager = new ResourceManager;
    JovBase resource;
    // A resource pointer travels as its key, which the resource manager turns back into the
    // pointer; the resource itself needs no object id.
    jov()->resourceManager->addResource("bmp_ship", &resource);

    struct Values {
        std::uint8_t raw[3];
        std::uint32_t varint;
        std::int32_t signedInt;
        bool flagA, flagB;
        std::uint8_t bits;
        double single;
        float half;
        double halfDouble;
        JColor colour;
        JString text;
        JString longText;
        JovBase* pointer;
        JovBase* nullPointer;
        JovBase* resourcePointer;
        RuntimeClass* runtimeClass;
        V3 v3;
        V3 v3xy;
        std::int32_t sequence;
        bool more;
    };
    // One function both writes and reads, so the two orders cannot drift apart. The packet carries
    // no field names: a call added, removed or moved shifts whatever follows. flagA, the five bits
    // and flagB take seven bits of one shared byte, although a signed number is written between
    // them.
    auto transfer = [](Packet& p, Values& v) {
        p.doBytes(v.raw, 3);
        p.doVarInt(v.varint);
        p.doBool(v.flagA);
        p.doSignedVarInt(v.signedInt);
        p.doBits(v.bits, 5);
        p.doBool(v.flagB);
        p.doFloat(v.single);
        p.doHalfFloat(v.half);
        p.doHalfDouble(v.halfDouble);
        p.doJColor(v.colour);
        p.doJString(v.text, 16);
        p.doJString(v.longText);
        p.doPointer2(v.pointer);
        p.doPointer2(v.nullPointer);
        p.doResourcePointer2(v.resourcePointer);
        p.doClassID(v.runtimeClass);
        p.doV3(v.v3);
        p.doV3XY(v.v3xy);
        // The header call takes no arguments and works on the packet's own fields. They are set
        // before it for the writer and copied out after it for the reader, where the call has
        // replaced what was set.
        p.sequence = v.sequence;
        p.bMoreFragments = v.more;
        p.doSequenceHeader();
        v.sequence = p.sequence;
        v.more = p.bMoreFragments;
    };
    // The second pass sends the class as its hash instead of its index; the other values must
    // survive both.
    for (std::uint32_t flags : {PACKET_NETWORK, PACKET_NETWORK | PACKET_DEBUG}) {
        // The values sit near edges on purpose: a text with a byte above 127, a text of 1023
        // characters, which is the longest allowed, a null pointer, and the last class in the
        // array.
        Values in{{1, 2, 250},
                  0x12345678u,
                  -123456,
                  true,
                  false,
                  0x15,
                  0.1,
                  -2.5f,
                  1.0 / 3.0,
                  JColor(1, 2, 3, 4),
                  JString("pilot\xE9"),
                  JString(1023, 'x'),
                  registered,
                  nullptr,
                  &resource,
                  RuntimeClassManager::getInstance()->classArray.back(),
                  V3(1.0f, 2.0f, -3.0f),
                  V3(4.0f, 5.0f, 6.0f),
                  1000,
                  true};
        Packet p(flags, -1);
        transfer(p, in);
        // The writer keeps what the reader will get.
        EXPECT_EQ(in.single, static_cast<double>(0.1f));
        // doHalfDouble narrows the writer's value to single precision only, not to the half float
        // that is sent, so writer and reader end up with slightly different numbers.
        EXPECT_EQ(in.halfDouble, static_cast<double>(static_cast<float>(1.0 / 3.0)));
        p.rewindToRead();
        Values out{};
        transfer(p, out);
        ASSERT_TRUE(p.isValid()) << flags;
        // Nothing left over shows that the reader took exactly as many bytes as the writer put in.
        EXPECT_EQ(p.getRemaining(), 0);
        EXPECT_EQ(Bytes(out.raw, out.raw + 3), Bytes(in.raw, in.raw + 3));
        EXPECT_EQ(out.varint, in.varint);
        EXPECT_EQ(out.signedInt, in.signedInt);
        EXPECT_EQ(out.flagA, true);
        EXPECT_EQ(out.flagB, false);
        EXPECT_EQ(out.bits, 0x15);
        EXPECT_EQ(out.single, in.single);
        EXPECT_EQ(out.half, -2.5f);
        // Around 1/3 neighbouring half floats are 2^-12 apart, so the cut mantissa loses less than
        // that and stays well inside the tolerance.
        EXPECT_NEAR(out.halfDouble, 1.0 / 3.0, 1.0 / 1024);
        EXPECT_EQ(out.colour, in.colour);
        EXPECT_EQ(out.text, in.text);
        EXPECT_EQ(out.longText, in.longText);
        EXPECT_EQ(out.pointer, registered);
        EXPECT_EQ(out.nullPointer, nullptr);
        EXPECT_EQ(out.resourcePointer, &resource);
        EXPECT_EQ(out.runtimeClass, in.runtimeClass);
        EXPECT_EQ(out.v3.x, 1.0f);
        EXPECT_EQ(out.v3.y, 2.0f);
        EXPECT_EQ(out.v3.z, -3.0f);
        EXPECT_EQ(out.v3xy.x, 4.0f);
        EXPECT_EQ(out.v3xy.z, 0.0f);
        EXPECT_EQ(out.sequence, 1000);
        EXPECT_TRUE(out.more);
    }
    // The role outlives this object, so the object must leave the role's map before it is deleted.
    role->unregisterObject(registered);
    delete registered;
}

// The smallest and largest exponents are used for ordinary numbers here, unlike in the standard
// half format, which keeps them for subnormals, infinities and not-a-number. The largest value,
// 0x7FEF, is 65536 * (1 + 1007/1024) = 129984, and the smallest above zero, 0x0010, is 2^-15 * (1
// + 16/1024), about 3.0994e-5. Magnitudes outside these are clamped to them, and zero keeps the
// form 0x0000.
TEST_F(PacketTest, HalfFloatsArriveCutAndClamped) {
    struct Case {
        float written;
        float read;
    } cases[] = {
        {1e-6f, 3.0994415e-05f}, {200000.0f, 129984.0f}, {-200000.0f, -129984.0f}, {0.0f, 0.0f},
        {1.0009f, 1.0f},  // mantissa cut, not rounded
    };
    for (const Case& c : cases) {
        Packet p(PACKET_NETWORK, 4);
        float v = c.written;
        p.doHalfFloat(v);
        EXPECT_EQ(v, c.written) << "the writer's float is left alone";
        p.rewindToRead();
        // Starts at a value that no case expects, so a read that left it untouched would show.
        float back = 99.0f;
        p.doHalfFloat(back);
        EXPECT_FLOAT_EQ(back, c.read) << c.written;
    }
}

// Malformed input is reported, never read beyond, and ends nothing.
TEST_F(PacketTest, MalformedInputMarksThePacketInvalid) {
    // Looking up a received object id needs a role, and a resource key needs a resource manager;
    // both exist but know nothing of the ids and keys used below.
    makeRole(false);
    jov()->resourceManager = new ResourceManager;
    // Where a case checks the result, the variable starts with something else: 1, "x", a valid
    // class, 9, true or 5.0. The checks thus show that a failed read gives 0, an empty string,
    // null or false and not the old value.
    struct Case {
        const char* what;
        // Several cases lie just past a limit. In 80 80 80 80 10 the last byte stands for 16 *
        // 2^28 = 2^32, one more than 32 bits hold. As a signed number the same bytes mean +2^31,
        // one above the largest, though -2^31 is valid. The length 80 08 is 1024, one above the
        // longest string.
        Bytes bytes;
        std::function<void(Packet&)> read;
        std::uint32_t flags;
    };
    // clang-format off
    const Case cases[] = {
        {"varint with no bytes", {}, [](Packet& p) { std::uint32_t v = 1; p.doVarInt(v); EXPECT_EQ(v, 0u); }, 1},
        {"varint of six bytes", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, [](Packet& p) { std::uint32_t v; p.doVarInt(v); }, 1},
        {"varint beyond 32 bits", {0x80, 0x80, 0x80, 0x80, 0x10}, [](Packet& p) { std::uint32_t v; p.doVarInt(v); }, 1},
        {"varint cut short", {0x80, 0x80}, [](Packet& p) { std::uint32_t v; p.doVarInt(v); }, 1},
        {"signed varint of six bytes", {0xC0, 0x80, 0x80, 0x80, 0x80, 0x01},
         [](Packet& p) { std::int32_t v; p.doSignedVarInt(v); }, 1},
        {"signed varint +2^31", {0x80, 0x80, 0x80, 0x80, 0x10}, [](Packet& p) { std::int32_t v; p.doSignedVarInt(v); }, 1},
        {"string of 1024 bytes", {0x80, 0x08}, [](Packet& p) { JString s("x"); p.doJString(s); EXPECT_EQ(s, ""); }, 1},
        {"string above its maximum", {0x05, 'a', 'b', 'c', 'd', 'e'}, [](Packet& p) { JString s; p.doJString(s, 4); }, 1},
        {"string longer than the data", {0x0A, 'a', 'b'}, [](Packet& p) { JString s; p.doJString(s); }, 1},
        {"class index past the array", {0xFF, 0x0F},
         [](Packet& p) { RuntimeClass* c = JovBase::staticRuntimeClass(); p.doClassID(c); EXPECT_EQ(c, nullptr); }, 1},
        {"unknown class hash", {0x01, 0x02, 0x03, 0x04}, [](Packet& p) { RuntimeClass* c; p.doClassID(c); }, 5},
        {"unknown object id", {0x07},
         [](Packet& p) { JovBase* o; EXPECT_FALSE(p.doPointer2(o)); EXPECT_EQ(o, nullptr); }, 1},
        {"unknown resource key", {0x01, masked('q')}, [](Packet& p) { JovBase* o; p.doResourcePointer2(o); }, 1},
        {"bytes past the end", {0x01, 0x02},
         [](Packet& p) { std::uint8_t b[4] = {9, 9, 9, 9}; p.doBytes(b, 4); EXPECT_EQ(b[0], 0); }, 1},
        {"bit past the end", {}, [](Packet& p) { bool b = true; p.doBool(b); EXPECT_FALSE(b); }, 1},
        {"half float past the end", {0x00}, [](Packet& p) { float f = 5.0f; p.doHalfFloat(f); EXPECT_EQ(f, 0.0f); }, 1},
        {"part longer than the data", {0x01, 0x02},
         [](Packet& p) { std::unique_ptr<Packet> part(p.readPacket(5)); EXPECT_FALSE(part->isValid()); }, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case gets its own packet, since one that has become invalid stays so until it is
        // reset.
        auto p = packetOf(c.bytes, c.flags);
        c.read(*p);
        EXPECT_FALSE(p->isValid()) << c.what;
        EXPECT_LE(p->getRemaining(), static_cast<std::int32_t>(c.bytes.size())) << c.what;
    }

    // After the first fault nothing more is taken, even where data remain.
    auto p = packetOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x05});
    std::uint32_t v = 0;
    p->doVarInt(v);
    // The byte 0x05 is still unread and would be a valid number, but the packet is already
    // invalid, so the read gives 0 and not 5; the 7 shows that v is overwritten.
    v = 7;
    p->doVarInt(v);
    EXPECT_EQ(v, 0u);
    EXPECT_FALSE(p->isValid());
}

TEST_F(PacketTest, AddressesReadBack) {
    auto p = packetOf({0x04, 0x03, 0x02, 0x01, 0x50, 0x00});
    NetAddress a;
    p->doNetAddress(a);
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(a.toString(), "1.2.3.4:80");
}

// One receive buffer serves every datagram: a malformed one must not spoil
// the next.
TEST_F(PacketTest, ResetForgetsMalformedData) {
    Packet p(PACKET_NETWORK, 8);
    // Set up by hand as a receive buffer would be: reading, with one byte of data. The second read
    // below then finds nothing left and must fail.
    p.bWriting = false;
    p.size = 1;
    std::uint32_t v = 0;
    p.doVarInt(v);
    p.doVarInt(v);
    ASSERT_FALSE(p.isValid());
    p.reset();
    // reset keeps the packet in reading mode but drops its length, so the length of the next
    // datagram has to be set again before reading.
    p.size = 1;
    p.buffer[0] = 0x05;
    p.doVarInt(v);
    EXPECT_TRUE(p.isValid());
    EXPECT_EQ(v, 5u);
}

TEST_F(PacketTest, RangesBeyondTheDataAreCutNotFatal) {
    auto p = packetOf({1, 2, 3});
    // Starting at byte 1 of three, a length of 100 is cut to the two bytes that are there. A start
    // past the end or below 0 leaves no range at all and gives 0.
    EXPECT_EQ(p->calcCRC(1, 100), p->calcCRC(1, 2));
    EXPECT_EQ(p->calcCRC(7, 1), 0u);
    EXPECT_EQ(p->calcCRC(-1, 2), 0u);
    Packet header(PACKET_NETWORK, 4);
    std::unique_ptr<Packet> cut(header.getFragment(p.get(), 2, 50));
    // The header is empty, so the result is just the one byte found from offset 2 on.
    EXPECT_EQ(writtenBytes(*cut), Bytes{3});
    std::unique_ptr<Packet> outside(header.getFragment(p.get(), 9, 1));
    EXPECT_EQ(outside->getDataLength(), 0);
}

TEST_F(PacketTest, ReceivedStringEndsAtItsFirstZeroByte) {
    // The length counts three characters, zero byte included; the packet stays valid although the
    // text is shorter than announced.
    auto p = packetOf({0x03, masked('a'), masked('\0'), masked('b')});
    JString s;
    p->doJString(s);
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(s, "a");
}

// A sender's colour markup would end the program once the text is laid out.
TEST_F(PacketTest, ReceivedStringCarriesNoMarkupOrControlBytes) {
    // Of the six bytes sent, 0x1E and 0x07 are taken out, while the brace and 0x04 stay, which
    // leaves four characters.
    auto p = packetOf({0x06, masked('B'), masked('\x1E'), masked('{'), masked('\x07'), masked('o'), masked('\x04')});
    JString s;
    p->doJString(s);
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(s, "B{o\x04");
}

TEST_F(PacketTest, RewindResetAndPartsOfPackets) {
    Packet p(PACKET_NETWORK, 16);
    std::uint8_t five[5] = {10, 11, 12, 13, 14};
    p.doBytes(five, 5);
    p.timeStamp = 2.5;
    p.sourceAddress = NetAddress(0x0A000001u, 99);
    p.sequence = 9;
    p.bMoreFragments = true;
    p.rewindToRead();
    EXPECT_EQ(p.getDataLength(), 5);
    // A length of -1 means up to the end of the data, here all five bytes.
    EXPECT_EQ(p.calcCRC(0, -1), calcCRC32(five, 5));
    EXPECT_EQ(p.calcCRC(1, 2), calcCRC32(five + 1, 2));

    // A part without data is still a packet that the caller owns, and it carries the time stamp,
    // source address, sequence and fragment flag of the packet it was cut from.
    std::unique_ptr<Packet> empty(p.readPacket(0));
    EXPECT_EQ(empty->getDataLength(), 0);
    EXPECT_EQ(empty->timeStamp, 2.5);
    EXPECT_EQ(empty->sourceAddress.toString(), "10.0.0.1:99");
    EXPECT_EQ(empty->sequence, 9);
    EXPECT_TRUE(empty->bMoreFragments);
    EXPECT_EQ(empty->calcCRC(0, -1), 0u);

    std::uint8_t first = 0;
    p.doBytes(&first, 1);
    EXPECT_EQ(first, 10);
    // readPacket takes its bytes from the current position and moves past them: one byte was read
    // before, three go into the part, and one of the five remains.
    std::unique_ptr<Packet> part(p.readPacket(3));
    EXPECT_EQ(p.getRemaining(), 1);
    EXPECT_FALSE(part->bWriting);
    EXPECT_EQ(part->flags, PACKET_NETWORK);
    std::uint8_t got[3];
    part->doBytes(got, 3);
    EXPECT_EQ(Bytes(got, got + 3), (Bytes{11, 12, 13}));
    EXPECT_TRUE(part->isValid());

    // A header packet and a range of a message make one datagram.
    Packet header(PACKET_NETWORK, 8);
    std::uint8_t h[2] = {0xA0, 0xA1};
    header.doBytes(h, 2);
    header.sourceAddress = NetAddress(0x0A000002u, 7);
    // The offset counts from the start of the message, not from its read position. That position
    // is already at 4, yet bytes 1 to 3 are copied, so the same message can be cut into datagrams
    // in whatever order is needed.
    std::unique_ptr<Packet> datagram(header.getFragment(&p, 1, 3));
    EXPECT_TRUE(datagram->bWriting);
    EXPECT_EQ(datagram->sourceAddress, header.sourceAddress);
    EXPECT_EQ(writtenBytes(*datagram), (Bytes{0xA0, 0xA1, 11, 12, 13}));

    // Joining fragments: the first one gives the message its source fields.
    Packet message(PACKET_NETWORK, 16);
    datagram->timeStamp = 7.0;
    // The message is still empty at this append, so it takes over the time stamp and address. The
    // second append adds only its bytes and leaves the 7.0 in place.
    datagram->appendTo(&message);
    header.appendTo(&message);
    EXPECT_EQ(message.timeStamp, 7.0);
    EXPECT_EQ(message.sourceAddress, header.sourceAddress);
    EXPECT_EQ(writtenBytes(message), (Bytes{0xA0, 0xA1, 11, 12, 13, 0xA0, 0xA1}));

    message.reset();
    EXPECT_EQ(message.getDataLength(), 0);
    EXPECT_TRUE(message.bWriting);
    bool bit = true;
    message.doBool(bit);
    EXPECT_EQ(writtenBytes(message), Bytes{0x01}) << "reset closes the bit byte";
}

class PacketDeathTest : public NetTestEngine {};

// A packet written past its buffer grows and keeps every byte and bit; past
// the longest message it refuses the write and is never sent.
TEST_F(PacketTest, WritingGrowsTheBufferUpToTheLongestMessage) {
    // One bit byte and a four-byte number need five bytes, so the second write already outgrows
    // the buffer of three.
    Packet p(PACKET_NETWORK, 3);
    bool first = true;
    p.doBool(first);
    std::uint32_t number = 0xDEADBEEFu;
    p.doU32(number);
    // Bits after the growth still land in the byte written before it.
    bool second = true;
    p.doBool(second);
    Bytes tail(5000, 0x5A);
    p.doBytes(tail.data(), static_cast<std::int32_t>(tail.size()));
    EXPECT_TRUE(p.isValid());
    // 1 + 4 + 5000: the second bit shares the first byte and adds nothing to the length.
    ASSERT_EQ(p.getDataLength(), 5005);
    EXPECT_GE(p.capacity, 5005);
    p.rewindToRead();
    bool a = false, b = false;
    std::uint32_t n = 0;
    p.doBool(a);
    p.doU32(n);
    p.doBool(b);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(n, 0xDEADBEEFu);
    Bytes back(5000);
    p.doBytes(back.data(), 5000);
    EXPECT_EQ(back, tail);
    EXPECT_TRUE(p.isValid());

    Packet full(PACKET_NETWORK, -1);
    // One byte is left below the limit. The four-byte number does not fit and makes the packet
    // invalid, and after that even the bit, which would fit, is refused.
    Bytes block(Packet::MAX_CAPACITY - 1, 1);
    full.doBytes(block.data(), static_cast<std::int32_t>(block.size()));
    ASSERT_TRUE(full.isValid());
    std::uint32_t over = 7;
    full.doU32(over);
    bool bit = true;
    full.doBool(bit);
    EXPECT_FALSE(full.isValid());
    EXPECT_EQ(full.getDataLength(), Packet::MAX_CAPACITY - 1) << "the refused writes left nothing";
    EXPECT_LE(full.capacity, Packet::MAX_CAPACITY);
}

TEST_F(PacketDeathTest, WritingKeepsItsAssertions) {
    using ::testing::HasSubstr;
    // The length must be below 1024, so 1023 characters, as used in the round trip, are the most a
    // writer may send. A received string that is too long only makes the packet invalid.
    EXPECT_JOV_FATAL(
        {
            Packet p(PACKET_NETWORK, 2048);
            JString s(1024, 'x');
            p.doJString(s);
        },
        HasSubstr("Statement: length<BUFFERSIZE"));
    // The first call switches the packet to reading, so a second one no longer meets the
    // condition.
    EXPECT_JOV_FATAL(
        {
            Packet p(PACKET_NETWORK, 4);
            p.rewindToRead();
            p.rewindToRead();
        },
        HasSubstr("Statement: bWriting"));
    // The object was never registered with a role, so it has no id that could be sent.
    EXPECT_JOV_FATAL(
        {
            Packet p(PACKET_NETWORK, 4);
            JovBase o;
            JovBase* ptr = &o;
            p.doPointer2(ptr);
        },
        HasSubstr("Statement: objectUID>=0\n Function: doPointer2()"));
    // The resource manager exists but does not hold the object, so there is no key to write. An
    // empty key must not go out, as the reader could not find the resource by it.
    EXPECT_JOV_FATAL(
        {
            jov()->resourceManager = new ResourceManager;
            Packet p(PACKET_NETWORK, 4);
            JovBase o;
            JovBase* ptr = &o;
            p.doResourcePointer2(ptr);
        },
        HasSubstr("Statement: s!=\"\"\n Function: doResourcePointer2()"));
    // A null object has a wire form, the single byte 0, but a null class has none.
    EXPECT_JOV_FATAL(
        {
            Packet p(PACKET_NETWORK, 4);
            RuntimeClass* none = nullptr;
            p.doClassID(none);
        },
        HasSubstr("Statement: *_class!=NULL\n Function: doClassID()"));
}

}  // namespace
