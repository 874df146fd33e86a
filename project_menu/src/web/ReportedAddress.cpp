/*
 * Turns a text reply into an address and port, writing the result only once every check has
 * passed, so the caller's address is untouched on failure.
 */
#include "ReportedAddress.h"

#include <arpa/inet.h>

#include <cctype>
#include <string>

bool parseReportedAddress(const JString& reply, NetAddress& address) {
    std::string text(reply.c_str(), reply.size());
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(text[first])) ++first;
    text.erase(0, first);

    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const std::string host = text.substr(0, colon);
    const std::string port = text.substr(colon + 1);
    // Five digits at most keep stoul from overflowing; 70000 passes here and is refused by the
    // range check below.
    if (port.empty() || port.size() > 5) return false;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
    }
    const unsigned long portNumber = std::stoul(port);
    if (portNumber == 0 || portNumber > 65535) return false;
    in_addr parsed{};
    if (inet_pton(AF_INET, host.c_str(), &parsed) != 1) return false;
    address = NetAddress(ntohl(parsed.s_addr), static_cast<std::uint16_t>(portNumber));
    return true;
}
