// Which replies of the connection test count as the address the server saw.
#include "ReportedAddress.h"

#include <gtest/gtest.h>

namespace {

// Surrounding white space is dropped, but nothing else may stand around the address. The rows sit
// on the limits: 256 for an octet, 0 and 65536 for the port, a leading zero, a sign, and too few
// or too many octets.
TEST(ReportedAddress, OnlyFourOctetsAndAPortAreAnAddress) {
    const struct {
        const char* reply;
        const char* stored;  // null: no address
    } cases[] = {
        {"203.0.113.7:4567", "203.0.113.7:4567"},
        {"203.0.113.7:4567\r\n", "203.0.113.7:4567"},
        {"  10.0.0.1:65535\n", "10.0.0.1:65535"},
        {"0.0.0.0:1", "0.0.0.0:1"},
        {"256.0.0.1:80", nullptr},
        {"1.2.3:80", nullptr},
        {"1.2.3.4.5:80", nullptr},
        {"1.2.3.4", nullptr},
        {"1.2.3.4:", nullptr},
        {"1.2.3.4:0", nullptr},
        {"1.2.3.4:65536", nullptr},
        {"1.2.3.4:+80", nullptr},
        {"1.2.3.4:-1", nullptr},
        {"1.2.3.4:80 thanks", nullptr},
        {"1.2.3.4:80\nsecond line", nullptr},
        {" +1.2.3.4:80", nullptr},
        {"01.2.3.4:80", nullptr},
        {"example.org:80", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        NetAddress address(0x01020304u, 9);
        const bool parsed = parseReportedAddress(c.reply, address);
        EXPECT_EQ(parsed, c.stored != nullptr) << '"' << c.reply << '"';
        EXPECT_EQ(address.toString(), parsed ? c.stored : "1.2.3.4:9") << '"' << c.reply << '"';
    }
}

}  // namespace
