// Network addresses: parsing, resolving, the stored bytes and the endpoint rule.
#include <gtest/gtest.h>

#include <cstring>

#include "NetAddress.h"

namespace {

// One row of the parsing table: the text given, whether it should resolve, and the endpoint as
// toString prints it.
struct TextCase {
    const char* text;
    bool resolved;
    const char* printed;
};

}  // namespace

TEST(NetAddress, TextsResolveToTheirEndpoints) {
    // Ports are reduced to 16 bits and not rejected: 70000 - 65536 = 4464, and -1 becomes 65535.
    // Reading stops at the first character that is not part of the number, so " 12x" gives 12 and
    // "port" gives 0.
    const TextCase cases[] = {
        {"localhost:7000", true, "127.0.0.1:7000"}, {"10.1.2.3:80", true, "10.1.2.3:80"},
        {"10.1.2.3", true, "10.1.2.3:0"},                                                  // no colon: port 0
        {"10.1.2.3:70000", true, "10.1.2.3:4464"},                                         // low 16 bits
        {"10.1.2.3:-1", true, "10.1.2.3:65535"},                                           // two's complement
        {"10.1.2.3: 12x", true, "10.1.2.3:12"},                                            // read as "%d" reads it
        {"10.1.2.3:port", true, "10.1.2.3:0"},      {"LOCALHOST:5", true, "127.0.0.1:5"},  // through the resolver
    };
    for (const TextCase& c : cases) {
        // Starts as the opposite of the expected answer, so the constructor must really write it.
        bool resolved = !c.resolved;
        const NetAddress address(JString(c.text), resolved);
        EXPECT_EQ(resolved, c.resolved) << c.text;
        EXPECT_EQ(address.toString(), c.printed) << c.text;
    }
}

TEST(NetAddress, AFailedLookupIsReportedAndIsNoLoopbackAddress) {
    // Three ways to fail: a name that cannot resolve, as the invalid domain is reserved, an empty
    // host, and a number too large for an address byte.
    for (const char* text : {"no-such-host.invalid:7000", ":7000", "300.1.1.1:9"}) {
        bool resolved = true;
        const NetAddress address(JString(text), resolved);
        EXPECT_FALSE(resolved) << text;
        EXPECT_EQ(address.toString(), "0.0.0.0:0") << text;
    }
    // A valid address must be cleared when a later lookup fails, or it would go on naming its old
    // endpoint.
    NetAddress address(0x0A000001u, 99);
    EXPECT_FALSE(address.setBoth("no-such-host.invalid", 80));
    EXPECT_EQ(address.toString(), "0.0.0.0:0");
}

TEST(NetAddress, StoredBytesAreTheSocketAddressForm) {
    const NetAddress address(0xC0A80102u, 0x1234);
    // The family 2 stands in the second byte, then come the port and the IP, high byte first, and
    // eight zero bytes. The port 0x1234 has two different bytes, so a swapped order would be seen.
    const std::uint8_t expected[16] = {0, 2, 0x12, 0x34, 192, 168, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(address.getBytes(), expected, 16), 0);
    EXPECT_EQ(NetAddress().toString(), "0.0.0.0:0");

    const sockaddr_in platform = address.getSockAddr();
    EXPECT_EQ(platform.sin_family, AF_INET);
    EXPECT_EQ(ntohs(platform.sin_port), 0x1234);
    EXPECT_EQ(ntohl(platform.sin_addr.s_addr), 0xC0A80102u);
    NetAddress back;
    // The round trip through the platform's structure must give the same sixteen bytes, whatever
    // layout the platform uses for its family field.
    back.setSockAddr(platform);
    EXPECT_EQ(std::memcmp(back.getBytes(), expected, 16), 0);
}

TEST(NetAddress, AccessorsChangeOnlyTheirField) {
    NetAddress address(0x01020304u, 5);
    address.setIP(0x7F000001u);
    EXPECT_EQ(address.getIP(), 0x7F000001u);
    EXPECT_EQ(address.getPort(), 5);
    // All sixteen bits are set, so a write that spilled into the neighbouring IP bytes would
    // change the printed address.
    address.setPort(65535);
    EXPECT_EQ(address.getPort(), 65535);
    EXPECT_EQ(address.toString(), "127.0.0.1:65535");
}

TEST(NetAddress, SameEndpointIgnoresLengthFamilyAndPadding) {
    NetAddress a(0x7F000001u, 9);
    NetAddress filled = a;
    // What a platform with a length byte leaves in an address it fills in.
    reinterpret_cast<std::uint8_t*>(&filled)[0] = 16;
    // Byte 12 lies in the padding behind the family, port and IP, so it must not affect equality.
    reinterpret_cast<std::uint8_t*>(&filled)[12] = 0xAA;
    EXPECT_TRUE(a == filled);
    EXPECT_FALSE(a == NetAddress(0x7F000001u, 10));
    EXPECT_FALSE(a == NetAddress(0x7F000002u, 9));
}

TEST(NetAddress, AddressStringsNeedFiveNumbers) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The check counts numbers and separators but not ranges, so 300 and 70000 pass. Spaces and
    // signs may stand before a number and text may follow the last one, but a space before the
    // colon fails.
    const Case cases[] = {
        {"1.2.3.4:5", true},
        {"300.2.3.999:70000", true},
        {" 1. +2.-3. 4: 5", true},
        {"1.2.3.4:5 trailing", true},
        {"1.2.3.4", false},
        {"1.2.3.4:", false},
        {"", false},
        {"1.2.3:4", false},
        {"a.b.c.d:e", false},
        {"1.2.3.4 :5", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetAddress::isAddressString(c.text), c.expected) << '"' << c.text << '"';
    }
}
