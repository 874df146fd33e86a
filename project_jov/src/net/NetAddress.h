#pragma once
// One IPv4 endpoint, an address and a UDP port, kept as the 16 bytes of a BSD
// socket address with a leading length byte (0 length, family 2, port and
// address in network order, 8 zero bytes). Every operation takes and gives
// the address and port in host order; two addresses are the same endpoint
// when address and port agree, whatever the other bytes hold.
#include <netinet/in.h>

#include <cstdint>

#include "JString.h"

class NetAddress {
public:
    static constexpr int sizeofSockAddr = 16;

    // 0.0.0.0, port 0.
    NetAddress();
    NetAddress(std::uint32_t ip, std::uint16_t port);
    // "host:port" (the port read as "%d" reads it, its low 16 bits; no colon
    // gives port 0) and a host name with a port. resolved tells whether the
    // name was found; a name that was not leaves the any address, port 0.
    NetAddress(const JString& text, bool& resolved);
    NetAddress(const JString& host, std::uint16_t port, bool& resolved);

    // "localhost" (exactly) is 127.0.0.1 without a lookup; anything else goes
    // to the platform's resolver. False when the lookup finds nothing: the
    // value is then the any address with port 0, which the caller must not
    // take for a peer.
    bool setBoth(const JString& host, std::uint16_t port);
    bool setText(const JString& text);

    std::uint32_t getIP() const;
    void setIP(std::uint32_t ip);
    std::uint16_t getPort() const;
    void setPort(std::uint16_t port);

    // "%d.%d.%d.%d:%d", first octet first.
    JString toString() const;

    // The platform's form, for bind, sendto, recvfrom and getsockname.
    sockaddr_in getSockAddr() const;
    // Takes back an address the platform filled in.
    void setSockAddr(const sockaddr_in& address);

    bool isSameEndpoint(const NetAddress& other) const;
    bool operator==(const NetAddress& other) const { return isSameEndpoint(other); }
    bool operator!=(const NetAddress& other) const { return !isSameEndpoint(other); }

    // Five numbers as "%d.%d.%d.%d:%d" reads them: each with optional blanks
    // and a sign, the dots and the colon exact, anything after ignored.
    static bool isAddressString(const JString& text);

    const std::uint8_t* getBytes() const { return bytes; }

private:
    void reset();

    std::uint8_t bytes[sizeofSockAddr];
};

static_assert(sizeof(NetAddress) == NetAddress::sizeofSockAddr, "an address is stored as its 16 bytes");
