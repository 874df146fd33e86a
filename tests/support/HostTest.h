#pragma once
// Hosts for protocol tests: a host that records what reaches its hooks, and
// a fixture that connects servers and clients over the emulated loop-back or
// real UDP on 127.0.0.1 and runs them on a virtual clock.
//
// Header only, like TestEngine.h: it builds on the engine layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "NetConnection.h"
#include "NetHost.h"
#include "NetTestEngine.h"
#include "Node.h"
#include "VirtualClock.h"

namespace testsupport {

constexpr std::uint32_t LOOPBACK_IP = 0x7F000001u;

class RecordingHost : public NetHost {
public:
    RecordingHost(bool server, const JString& player = "me", double version = 2.80, const JString& game = "Dodazed")
        : NetHost(game, version, player, 0, server) {
        connection = new NetConnection(NetAddress(LOOPBACK_IP, 0));
        bOwnsConnection = true;
        maxNodes = server ? 4 : 1;
        if (server) hostUID = 0x5EC0DE;
    }

    void onNodeConnected(Node* node) override { connected.push_back(node->name); }
    void onNodeDisconnected(Node* node) override { disconnected.push_back(node->name); }
    void onTextMessage(const JString& text) override { texts.push_back(text); }
    bool processPacket(Packet& packet) override {
        messages.emplace_back(reinterpret_cast<const char*>(packet.getData()),
                              static_cast<std::size_t>(packet.getDataLength()));
        return true;
    }

    Node* firstNode() const { return static_cast<Node*>(nodes.head); }
    // Sends the text as one message to every node.
    void sendAll(const std::string& text) {
        Packet message(PACKET_NETWORK, static_cast<std::int32_t>(text.size()));
        message.doBytes(const_cast<char*>(text.data()), static_cast<std::int32_t>(text.size()));
        sendToAll(&message);
    }

    std::vector<JString> connected;
    std::vector<JString> disconnected;
    std::vector<JString> texts;
    std::vector<std::string> messages;
};

// A message of n bytes that tells its own number and every offset.
inline std::string patternMessage(int number, std::size_t n) {
    std::string text(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(number) * 13) & 0xFF);
    return text;
}

}  // namespace testsupport

// Over NetTestEngine: a fixed random seed and a virtual clock that the hosts' steps advance.
class HostTest : public NetTestEngine {
protected:
    using RecordingHost = testsupport::RecordingHost;

    // The loss simulation and the node ids draw from the platform's
    // generator, which the engine seeds with the clock: a fixed seed makes
    // every run the same run.
    HostTest() { std::srand(seed); }
    static inline unsigned seed = 1;

    // One step of the game's network tick: time goes on by stepMs and every
    // host services its connection; with heartbeats each sends an empty
    // message to its nodes first, as the replication role does every tick.
    void step(const std::vector<RecordingHost*>& hosts, bool heartbeats = true) {
        time.clock.advance(stepMs);
        for (RecordingHost* host : hosts) {
            if (heartbeats) host->sendAll("");
            host->service();
        }
    }
    void steps(const std::vector<RecordingHost*>& hosts, int count, bool heartbeats = true) {
        for (int i = 0; i < count; ++i) step(hosts, heartbeats);
    }
    // The messages without the heartbeats.
    static std::vector<std::string> contentOf(const RecordingHost& host) {
        std::vector<std::string> content;
        for (const std::string& m : host.messages) {
            if (!m.empty()) content.push_back(m);
        }
        return content;
    }
    // Connects the client to the server, without heartbeats (none are
    // needed before both sides have their node).
    void connect(RecordingHost& client, RecordingHost& server) {
        client.sendConnect(server.connection->address);
        steps({&server, &client}, 3, false);
    }

    std::uint32_t stepMs = 20;
    testsupport::ScopedVirtualTime time{0, 10000};
};
