/*
 * Stores an IPv4 endpoint as raw bytes, with address and port in big-endian order at fixed offsets
 * whatever the machine's own order. The accessors take and return host-order numbers and do the
 * shifting. Text goes through setText, which splits off the port, to setBoth, which resolves the
 * host; the sockaddr_in conversions swap to and from network order. Every way of filling an
 * address resets the bytes first.
 */
#include "NetAddress.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cctype>
#include <cstring>

#include "AssertText.h"

namespace {

constexpr std::uint8_t FAMILY_IPV4 = 2;
constexpr int FAMILY_OFFSET = 1;
constexpr int PORT_OFFSET = 2;
constexpr int IP_OFFSET = 4;
constexpr std::uint32_t LOOPBACK = 0x7F000001u;

// One "%d" as scanf reads it, without its overflow: blanks, a sign, digits.
bool scanNumber(const char*& p) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p == '+' || *p == '-') ++p;
    // p has already moved past blanks and sign here, so a caller must give up on false rather than
    // try again from p.
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    return true;
}

}  // namespace

NetAddress::NetAddress() { reset(); }

NetAddress::NetAddress(std::uint32_t ip, std::uint16_t port) {
    reset();
    setIP(ip);
    setPort(port);
}

NetAddress::NetAddress(const JString& text, bool& resolved) { resolved = setText(text); }

NetAddress::NetAddress(const JString& host, std::uint16_t port, bool& resolved) { resolved = setBoth(host, port); }

void NetAddress::reset() {
    std::memset(bytes, 0, sizeof bytes);
    bytes[FAMILY_OFFSET] = FAMILY_IPV4;
}

bool NetAddress::setText(const JString& text) {
    const std::size_t colon = text.find(':');
    if (colon == JString::npos) {
        return setBoth(text, 0);
    }
    // The port keeps its low 16 bits, so 70000 becomes 4464.
    const int port = stringToInt(JString(text.substr(colon + 1)));
    return setBoth(JString(text.substr(0, colon)), static_cast<std::uint16_t>(static_cast<unsigned>(port) & 0xFFFFu));
}

bool NetAddress::setBoth(const JString& host, std::uint16_t port) {
    reset();
    // Answered without the resolver, so loop-back works whatever the host's name configuration
    // says.
    if (host == "localhost") {
        setIP(LOOPBACK);
        setPort(port);
        return true;
    }
    // getaddrinfo rather than gethostbyname: the web workers resolve names
    // on their own threads at the same time.
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps getaddrinfo from listing the same address once per type; just
    // the first entry is used.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return false;
    }
    const bool ipv4 = found->ai_family == AF_INET && found->ai_addr != nullptr;
    sockaddr_in entry{};
    // The entry is copied out because freeaddrinfo releases the whole list, including what ai_addr
    // points to.
    if (ipv4) std::memcpy(&entry, found->ai_addr, sizeof entry);
    freeaddrinfo(found);
    JOV_ASSERT_TEXT(ipv4, "hostEntry -> h_addrtype == AF_INET");
    // sin_addr is in network order, while setIP expects a host-order number.
    setIP(ntohl(entry.sin_addr.s_addr));
    setPort(port);
    return true;
}

std::uint32_t NetAddress::getIP() const {
    return (std::uint32_t(bytes[IP_OFFSET]) << 24) | (std::uint32_t(bytes[IP_OFFSET + 1]) << 16) |
           (std::uint32_t(bytes[IP_OFFSET + 2]) << 8) | std::uint32_t(bytes[IP_OFFSET + 3]);
}

void NetAddress::setIP(std::uint32_t ip) {
    // The highest byte goes first: 0x7F000001 is stored as 7F 00 00 01, which reads as 127.0.0.1.
    bytes[IP_OFFSET] = std::uint8_t(ip >> 24);
    bytes[IP_OFFSET + 1] = std::uint8_t(ip >> 16);
    bytes[IP_OFFSET + 2] = std::uint8_t(ip >> 8);
    bytes[IP_OFFSET + 3] = std::uint8_t(ip);
}

std::uint16_t NetAddress::getPort() const { return std::uint16_t((bytes[PORT_OFFSET] << 8) | bytes[PORT_OFFSET + 1]); }

void NetAddress::setPort(std::uint16_t port) {
    // Port 23006 is 0x59DE and is stored as 59 DE; getPort rebuilds it as 89 * 256 + 222.
    bytes[PORT_OFFSET] = std::uint8_t(port >> 8);
    bytes[PORT_OFFSET + 1] = std::uint8_t(port);
}

JString NetAddress::toString() const {
    const std::uint32_t ip = getIP();
    return format("%d.%d.%d.%d:%d", int(ip >> 24), int((ip >> 16) & 0xFF), int((ip >> 8) & 0xFF), int(ip & 0xFF),
                  int(getPort()));
}

sockaddr_in NetAddress::getSockAddr() const {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(getPort());
    address.sin_addr.s_addr = htonl(getIP());
    return address;
}

void NetAddress::setSockAddr(const sockaddr_in& address) {
    reset();
    setIP(ntohl(address.sin_addr.s_addr));
    setPort(ntohs(address.sin_port));
}

bool NetAddress::isSameEndpoint(const NetAddress& other) const {
    // Just address and port are compared, so differences in the other stored bytes do not matter.
    return getIP() == other.getIP() && getPort() == other.getPort();
}

bool NetAddress::isAddressString(const JString& text) {
    const char* p = text.c_str();
    const char separators[] = {'.', '.', '.', ':'};
    for (char separator : separators) {
        if (!scanNumber(p) || *p != separator) return false;
        ++p;
    }
    // Text after the port's digits is not looked at.
    return scanNumber(p);
}
