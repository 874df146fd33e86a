#pragma once
// One end of a networked game over UDP: a server that accepts clients or a
// client that connects to one server. It owns the peer nodes, speaks the
// protocol through one connection and hands complete, ordered messages to
// its subclass, the replication role.
//
// Two kinds of datagram: connectionless packets, which start with the marker
// FB FC FD FE (CONNECT, ACCEPT, TEXT, DISCONNECT), and node datagrams, which
// start with the sender's host id and carry one fragment of a message with
// its sequence number, the acknowledgement and, on a first fragment, one
// resend request. A node datagram's checksum covers all of it but the
// checksum itself, and a datagram is read whole and checked before any of it
// takes effect. CONNECT and ACCEPT carry a hash of the run-time class table,
// since class ids on the wire are positions in that table.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"
#include "LogRateLimit.h"
#include "NetAddress.h"
#include "Packet.h"

class NetConnection;
class Node;

class NetHost : public JovBase {
public:
    enum Command : std::uint32_t { CONNECT = 0, ACCEPT = 1, TEXT = 2, DISCONNECT = 3 };
    static constexpr const char* MIN_COMPATIBLE_VERSION = "0.00";
    // What one service step takes from the connection at most, so a flood
    // cannot hold the program inside it.
    static constexpr std::int32_t MAX_DATAGRAMS_PER_SERVICE = 4096;

    // hostMode 4 is a host that counts itself as having one node.
    NetHost(const JString& gameName, double gameVersion, const JString& playerName, std::int32_t hostMode,
            bool isServer);
    // Disconnects every node with notice, then deletes an owned connection.
    ~NetHost() override;

    // Hooks for the subclass.
    virtual void onNodeConnected(Node* /*node*/) {}
    virtual void onNodeDisconnected(Node* /*node*/) {}
    // Applies one complete incoming message. False when the message was
    // malformed and the rest of it was dropped.
    virtual bool processPacket(Packet& packet);
    // A text for the user: a refusal from the peer or a local one.
    virtual void onTextMessage(const JString& /*text*/) {}
    // Sends the commands collected for every node at once.
    virtual void flushGlobalState() {}
    // Routes one received datagram.
    virtual void serviceInPacket(Packet* packet);

    // 1 with hostMode 4, else the number of nodes.
    std::int32_t getNodeCount() const;
    // Receives and routes what the connection has, hands complete messages to
    // processPacket, and drops nodes that have been silent for nodeTimeout.
    void service();

    // A client asks the server to take it; only that address's ACCEPT and
    // TEXT are heard afterwards.
    void sendConnect(const NetAddress& server);
    void sendAccept(Node* node);
    void sendText(const NetAddress& to, const JString& text);
    void sendDisconnect(Node* node);
    // False when the message is invalid (a write was refused) or longer than
    // Node::MAX_MESSAGE (nothing is sent), or the node could not take it (it is then disconnected).
    bool sendToAll(Packet* message);
    bool sendMessage(Packet* message, Node* node);
    void sendChunk(Packet* message, Node* node, std::int32_t offset, std::int32_t length);

    void disconnectNode(Node* node, bool notify);
    void disconnectAll();
    Node* findNodeByUID(std::uint32_t uid, const NetAddress* from) const;
    Node* findNodeByAddress(const NetAddress& address) const;
    Node* createNode(Packet* request, const JString& name);

    void serviceInPacketNormal(Packet* packet, std::uint32_t senderUID);
    void serviceInPacketSpecial(Packet* packet);

    // A hash of the registered class names in class-array order.
    static std::uint32_t getClassTableHash();
    // The text of a string id in the current language, or in English before
    // the language tables exist.
    static JString languageText(std::int32_t id);

    NetConnection* connection = nullptr;
    bool bOwnsConnection = false;
    std::uint32_t hostUID = 0;
    std::int32_t hostMode;
    // Owns the peers.
    JovBase nodes;
    std::int32_t maxNodes = 0;
    double nodeTimeout = 5.0;
    // Complete messages waiting for processPacket.
    JovBase inQready;
    bool bIsServer;
    Packet sendPacket{PACKET_NETWORK, -1};
    JString gameName;
    double gameVersion;
    JString playerName;
    // The server a client last sent CONNECT to.
    NetAddress serverAddress;
    bool bConnecting = false;

private:
    // Starts a connectionless packet: the marker and the command.
    static void writeSpecialHeader(Packet& packet, std::uint32_t command);
    void handleConnect(Packet* packet);
    // This side's game name and version, for a CONNECT or ACCEPT.
    void writeGame(Packet& packet) const;
    // The peer's game name and version from a CONNECT or ACCEPT. False when
    // the packet is malformed or names another game (the peer is told).
    bool readGame(Packet* packet, double& version);
    // The peer's class table; false, with the peer told, when it differs or
    // is missing.
    bool readClassTable(Packet* packet);
    void handleAccept(Packet* packet);
    // Prints a handshake line on the console, prefixed with the side.
    void say(const JString& text) const;
    static bool isCompatibleVersion(double version);
    // Drops a node that broke the protocol's bounds, with a log line.
    void dropBroken(Node* node, const char* why);

    // The lines that any sender can cause, each kind held to a few a second.
    enum StrangerLine { CONNECT_LINES, DISCONNECT_LINES, CORRUPT_LINES, STRANGER_LINE_KINDS };
    // Whether a line of that kind may be written now; first writes the count
    // of what an earlier second left out.
    bool admitLine(StrangerLine kind);
    void reportLeftOut(StrangerLine kind, double now);
    LogRateLimit strangerLines[STRANGER_LINE_KINDS];
    // Set while a CONNECT whose lines are left out is handled.
    bool bQuiet = false;
};
