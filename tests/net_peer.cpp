// The peer program of the two-process network test. "net_peer server"
// binds a UDP port on 127.0.0.1, prints "PORT <n>" and waits for a client;
// "net_peer client <n>" connects to it. Once connected each side sends three
// messages of its own and waits for the other side's three, printing
// "ARRIVED 3" when they are in. It goes on serving its connection until its
// input ends, so the other side's requests for lost datagrams are answered
// however long that side takes; then it prints "OK" and ends with status 0
// when exactly the three messages arrived, else status 1. Both sides give up
// after two minutes.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Jov.h"
#include "JovNetwork.h"
#include "NetConnection.h"
#include "NetHost.h"
#include "Node.h"
#include "RuntimeClassManager.h"
#include "TimeKeeper.h"

namespace {

std::string messageOf(bool fromServer, int number) {
    const std::size_t sizes[] = {5, 5000, 50000};
    std::string text(sizes[number], '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>((i * 31 + static_cast<std::size_t>(number) * 7 + (fromServer ? 101 : 0)) & 0xFF);
    }
    return text;
}

class PeerHost : public NetHost {
public:
    explicit PeerHost(bool server) : NetHost("Dodazed", 2.80, server ? "server" : "client", 0, server) {}

    bool processPacket(Packet& packet) override {
        if (packet.getDataLength() > 0) {
            received.emplace_back(reinterpret_cast<const char*>(packet.getData()),
                                  static_cast<std::size_t>(packet.getDataLength()));
        }
        return true;
    }
    void send(const std::string& text) {
        Packet message(PACKET_NETWORK, static_cast<std::int32_t>(text.size()));
        message.doBytes(const_cast<char*>(text.data()), static_cast<std::int32_t>(text.size()));
        sendToAll(&message);
    }

    std::vector<std::string> received;
};

int run(bool server, int port) {
    PeerHost host(server);
    host.connection = new NetConnection(NetAddress(0x7F000001u, 0));
    host.bOwnsConnection = true;
    host.maxNodes = 1;
    host.hostUID = server ? 0x5E4E4Eu : 0;
    if (!host.connection->isOpen()) {
        std::printf("NO SOCKET %s\n", host.connection->failure.c_str());
        return 1;
    }
    if (server) {
        std::printf("PORT %d\n", host.connection->address.getPort());
        std::fflush(stdout);
    } else {
        host.sendConnect(NetAddress(0x7F000001u, static_cast<std::uint16_t>(port)));
    }
    const auto start = std::chrono::steady_clock::now();
    bool sent = false;
    bool arrived = false;
    while (std::chrono::steady_clock::now() - start < std::chrono::minutes(2)) {
        host.send("");
        host.service();
        if (!sent && host.nodes.getCount() == 1) {
            for (int i = 0; i < 3; ++i) host.send(messageOf(server, i));
            sent = true;
        }
        if (!arrived && host.received.size() >= 3) {
            std::printf("ARRIVED %zu\n", host.received.size());
            std::fflush(stdout);
            arrived = true;
        }
        // The end of the input is the word to go; the wait for it paces the
        // loop.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, 5) > 0) {
            char byte;
            if (read(STDIN_FILENO, &byte, 1) <= 0) break;
        }
    }
    bool exact = host.received.size() == 3;
    for (int i = 0; exact && i < 3; ++i) exact = host.received[static_cast<std::size_t>(i)] == messageOf(!server, i);
    std::printf("%s received %zu\n", exact ? "OK" : "FAILED", host.received.size());
    return exact ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool server = argc >= 2 && std::string(argv[1]) == "server";
    if (!server && (argc < 3 || std::string(argv[1]) != "client")) {
        std::fprintf(stderr, "usage: net_peer server | net_peer client PORT\n");
        return 2;
    }
    auto* jov = new Jov(Jov::Bare{});
    RuntimeClassManager::getInstance()->buildClassArray();
    jov->timeKeeper = new TimeKeeper();
    jov->network = new JovNetwork();
    jov->network->bEmulateLocalhost = false;
    const int status = run(server, server ? 0 : std::atoi(argv[2]));
    delete jov->network;
    jov->network = nullptr;
    delete jov->timeKeeper;
    jov->timeKeeper = nullptr;
    delete jov;
    return status;
}
