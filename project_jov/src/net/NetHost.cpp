/*
 * Runs one side, server or client, of a connection protocol over a NetConnection. Each service
 * call reads waiting datagrams, hands finished messages to processPacket and drops silent peers. A
 * datagram starts with either a marker, which leads to the connectionless commands (connect,
 * accept, text, disconnect), or the sender's UID, which leads to the sequenced path of a known
 * node. sendConnect, handleConnect, sendAccept and handleAccept form the handshake that creates a
 * node on both sides; after it, sendMessage splits messages into numbered, checksummed datagrams.
 * Nodes are deleted through disconnectNode, so a Node pointer is stale after any call that can
 * reach it.
 */
#include "NetHost.h"

#include <zlib.h>

#include "Console.h"
#include "Jov.h"
#include "JovNetwork.h"
#include "Language.h"
#include "Logger.h"
#include "NetConnection.h"
#include "Node.h"
#include "RuntimeClassManager.h"

namespace {

// The node time-out, 5 s, at 20 net ticks a second, each sending at most one
// full shared message, and one world of a join must fit in the window.
static_assert(Node::WINDOW >= 5 * 20 * (Packet::DEFAULT_CAPACITY / Node::MAX_FRAGMENT + 1) + Node::MAX_FRAGMENTS,
              "a lagging peer would be dropped before it times out");

// Limits passed when reading the names of a handshake; sendConnect cuts the player name to the
// same length.
constexpr std::int32_t GAME_NAME_LENGTH = 32;
constexpr std::int32_t PLAYER_NAME_LENGTH = 16;
// A name and up to 15 numbered variants.
constexpr int NAME_VARIANTS = 15;

// Continues a running checksum, so chained calls give the value of the joined bytes. An empty
// piece returns crc unchanged without calling zlib, and a negative length never turns into a huge
// unsigned one.
std::uint32_t crcOf(std::uint32_t crc, const std::uint8_t* data, std::int32_t length) {
    return length > 0 ? static_cast<std::uint32_t>(crc32(crc, data, static_cast<uInt>(length))) : crc;
}

// A node datagram's checksum: every byte but the four of the checksum itself.
std::uint32_t datagramCRC(const std::uint8_t* data, std::int32_t crcOffset, std::int32_t length) {
    // The sender computes its value before the checksum field exists, so the receiver has to step
    // over those four bytes to get the same result. The caller must have read the field already,
    // which proves that length is at least crcOffset + 4.
    const std::uint32_t head = crcOf(0, data, crcOffset);
    return crcOf(head, data + crcOffset + 4, length - crcOffset - 4);
}

Node* nodeAt(BasicLink* link) { return static_cast<Node*>(link); }

}  // namespace

NetHost::NetHost(const JString& gameName, double gameVersion, const JString& playerName, std::int32_t hostMode,
                 bool isServer)
    : hostMode(hostMode), bIsServer(isServer), gameName(gameName), gameVersion(gameVersion), playerName(playerName) {
    JOV_LOG("NetHost", "Creating %s host...", isServer ? "SERVER" : "CLIENT");
}

// The disconnect notices go out through connection, so the nodes have to go before it is deleted.
NetHost::~NetHost() {
    disconnectAll();
    if (bOwnsConnection) {
        delete connection;
        connection = nullptr;
    }
}

// Accepts and ignores the message. service disregards the result and deletes the message
// afterwards, so nothing may keep a reference to it.
bool NetHost::processPacket(Packet& /*packet*/) { return true; }

// In mode 4 the list is not consulted. The handshake compares this number with maxNodes.
std::int32_t NetHost::getNodeCount() const { return hostMode == 4 ? 1 : nodes.getCount(); }

// Falls back to the host's own table when there is no language object or none of its languages is
// selected.
JString NetHost::languageText(std::int32_t id) {
    const Language* const language = theJov != nullptr ? theJov->language : nullptr;
    const auto text = static_cast<Language::StringsEnum>(id);
    if (language != nullptr && language->currentLanguage >= 0) return language->getText(text);
    return languageTexts[text];
}

// Runs over the class names in array order, so two programs agree only if they hold the same names
// in the same order.
std::uint32_t NetHost::getClassTableHash() {
    std::uint32_t hash = 0;
    for (const RuntimeClass* runtimeClass : RuntimeClassManager::getInstance()->classArray) {
        const JString& name = runtimeClass->name;
        // The terminating zero keeps "AB","C" apart from "A","BC".
        hash = crcOf(hash, reinterpret_cast<const std::uint8_t*>(name.c_str()),
                     static_cast<std::int32_t>(name.size() + 1));
    }
    return hash;
}

void NetHost::service() {
    if (connection != nullptr) {
        // The cap bounds the work of one call under heavy traffic; what is left waits for the next
        // call.
        for (std::int32_t i = 0; i < MAX_DATAGRAMS_PER_SERVICE; ++i) {
            Packet* const packet = connection->receive();
            if (packet == nullptr) break;
            serviceInPacket(packet);
            connection->releasePacket(packet);
        }
    }
    const double now = JovNetwork::getTime();
    // Done on each call so that a pending summary is logged even when no further line of that kind
    // arrives.
    for (int kind = 0; kind < STRANGER_LINE_KINDS; ++kind) reportLeftOut(static_cast<StrangerLine>(kind), now);
    // Taken out of the queue first: processing may disconnect the sender,
    // which deletes that node's queued messages.
    while (inQready.head != nullptr) {
        Packet* const message = static_cast<Packet*>(inQready.head);
        inQready.remove(message);
        processPacket(*message);
        delete message;
    }
    for (BasicLink* link = nodes.head; link != nullptr;) {
        Node* const node = nodeAt(link);
        // The successor is fetched first because disconnectNode deletes the node.
        link = link->next;
        if (now > node->lastInTime + nodeTimeout) {
            JOV_LOG("service", "%s (%s) timed out.", node->name.c_str(), node->address.toString().c_str());
            disconnectNode(node, false);
        }
    }
}

void NetHost::serviceInPacket(Packet* packet) {
    if (packet->getRemaining() < 4) {
        return;
    }
    // Both kinds of datagram share these four bytes, so a host UID must never equal the marker;
    // handleAccept refuses such a UID.
    std::uint32_t first = 0;
    packet->doU32(first);
    if (first == Node::CONNECTIONLESS_MARKER) {
        serviceInPacketSpecial(packet);
    } else {
        serviceInPacketNormal(packet, first);
    }
}

// Reads what sendChunk writes: sequence header, acknowledgement, optional resend request, length,
// checksum, payload. The checks run from form to checksum to sequence, and the node's state
// changes only after the checksum has matched.
void NetHost::serviceInPacketNormal(Packet* p, std::uint32_t senderUID) {
    Node* const node = findNodeByUID(senderUID, &p->sourceAddress);
    p->sourceNode = node;
    if (node == nullptr) {
        return;
    }
    // The whole datagram is read and checked before any of it counts.
    p->doSequenceHeader();
    std::uint32_t ack = 0;
    p->doVarInt(ack);
    bool isData = false;
    p->doBool(isData);
    bool hasRequest = false;
    std::uint32_t request = 0;
    // A false flag announces a resend request, and a second flag follows it. A true flag means the
    // data record comes directly.
    if (!isData) {
        hasRequest = true;
        p->doVarInt(request);
        p->doBool(isData);
    }
    std::uint32_t length = 0;
    p->doVarInt(length);
    // Must be noted before the checksum is read, which moves the cursor past it.
    const std::int32_t crcOffset = static_cast<std::int32_t>(p->cursor - p->buffer.get());
    std::uint32_t crc = 0;
    p->doU32(crc);
    // One data record, last and filling the datagram, of one fragment's size.
    if (!p->isValid() || !isData || p->sequence == 0 || length > static_cast<std::uint32_t>(Node::MAX_FRAGMENT) ||
        static_cast<std::int32_t>(length) != p->getRemaining()) {
        return;
    }
    if (datagramCRC(p->getData(), crcOffset, p->getDataLength()) != crc) {
        if (admitLine(CORRUPT_LINES)) {
            JOV_LOG("serviceInPacketNormal", "WARNING: received corrupt packet contents (from=%s, sequence=%d)",
                    p->sourceAddress.toString().c_str(), static_cast<int>(p->sequence));
        }
        return;
    }
    const std::int32_t acked = static_cast<std::int32_t>(ack);
    // With sequenceOut at 10, an acknowledgement of 12 gives a negative distance and the datagram
    // is ignored.
    if (Node::sequenceDistance(acked, node->sequenceOut) < 0) {
        // Acknowledges what was never sent.
        return;
    }
    // Nodes are found by UID and IP alone, so a peer whose port has changed is still recognised
    // and answers follow it to the new port.
    node->address.setPort(p->sourceAddress.getPort());
    const std::int32_t ahead = Node::sequenceDistance(node->sequenceIn, p->sequence);
    // Already taken in: with sequenceIn at 20, datagram 20 gives 0 and is dropped, while 21 gives
    // 1 and goes on.
    if (ahead <= 0) {
        return;
    }
    if (ahead > Node::WINDOW) {
        dropBroken(node, "sent beyond the receive window");
        return;
    }
    // Datagrams can arrive out of order, so an older acknowledgement must not move sequenceAcked
    // back.
    if (Node::sequenceDistance(node->sequenceAcked, acked) > 0) {
        node->sequenceAcked = acked;
        node->processAcks();
    }
    if (hasRequest && connection != nullptr) {
        ++connection->getStats()->resendRequests;
        Packet* const unacked = node->findUnacked(static_cast<std::int32_t>(request));
        // sendRaw renews timeStamp, so repeated requests within about one round trip cause one
        // resend. With a ping of 0.1 s, a packet is sent again only when more than 0.11 s have
        // passed since its last transmission.
        if (unacked != nullptr && unacked->timeStamp + 1.1 * node->ping < JovNetwork::getTime()) {
            connection->sendRaw(unacked, node->address);
            ++connection->getStats()->resends;
        }
    }
    // dropBroken deletes the node, so nothing may touch it after this.
    if (node->newIncoming(p->readPacket(static_cast<std::int32_t>(length))) == Node::Filed::BROKEN) {
        dropBroken(node, "sent a message beyond the size limit");
    }
}

// The line is logged first because the node no longer exists after disconnectNode; callers have to
// return without using it.
void NetHost::dropBroken(Node* node, const char* why) {
    JOV_LOG("serviceInPacketNormal", "WARNING: dropping %s (%s): it %s.", node->name.c_str(),
            node->address.toString().c_str(), why);
    disconnectNode(node, true);
}

// The summary of left-out lines is written before a new line is admitted, which keeps the log in
// order. Each kind has its own limiter, so one kind cannot use up another's share.
bool NetHost::admitLine(StrangerLine kind) {
    const double now = JovNetwork::getTime();
    reportLeftOut(kind, now);
    return strangerLines[kind].admit(now);
}

void NetHost::reportLeftOut(StrangerLine kind, double now) {
    // Indexed by StrangerLine, so the texts must stay in the order of its values.
    static const char* const what[STRANGER_LINE_KINDS] = {"CONNECT attempts", "DISCONNECT notices",
                                                          "corrupt datagrams"};
    const std::uint32_t count = strangerLines[kind].takeLeftOut(now);
    if (count == 0) return;
    JOV_LOG("service", "The lines of %u more %s in the last second were left out of the log.",
            static_cast<unsigned>(count), what[kind]);
}

// bQuiet is set around handleConnect when its lines are over the limit; the handshake itself runs
// unchanged.
void NetHost::say(const JString& text) const {
    if (bQuiet) return;
    const char* const side = bIsServer ? "S      " : "     C ";
    if (theJov != nullptr && theJov->console != nullptr) {
        theJov->console->print("%s %s |   %s", side, "serviceInPacketSpecial", text.c_str());
    } else {
        JOV_LOG("serviceInPacketSpecial", "%s", text.c_str());
    }
}

// The margin absorbs rounding of the transmitted number: for a minimum of 1.2, a version read as
// 1.1999999 still passes.
bool NetHost::isCompatibleVersion(double version) { return stringToDouble(MIN_COMPATIBLE_VERSION) <= version + 0.001; }

void NetHost::serviceInPacketSpecial(Packet* packet) {
    if (packet->getRemaining() < 4) {
        return;
    }
    std::uint32_t command = 0;
    packet->doU32(command);
    const NetAddress& from = packet->sourceAddress;
    switch (command) {
        case CONNECT:
            if (!bIsServer) return;
            bQuiet = !admitLine(CONNECT_LINES);
            handleConnect(packet);
            bQuiet = false;
            break;
        case ACCEPT: handleAccept(packet); break;
        case TEXT: {
            // A client takes text only from the server it has asked to join; a text can arrive
            // before any node exists, as with a refusal.
            if (!bIsServer && (!bConnecting || from != serverAddress)) return;
            JString text;
            packet->doJString(text);
            if (packet->isValid()) onTextMessage(text);
            break;
        }
        case DISCONNECT: {
            if (admitLine(DISCONNECT_LINES)) {
                JOV_LOG("serviceInPacketSpecial", "%s: New DISCONNECT notify from %s", bIsServer ? "SERVER" : "CLIENT",
                        from.toString().c_str());
            }
            if (packet->getRemaining() < 4) return;
            std::uint32_t uid = 0;
            packet->doU32(uid);
            // The UID is the sender's own and has to belong to a node at the same IP. No notice
            // goes back, since the peer is the one that left.
            Node* const node = findNodeByUID(uid, &from);
            if (node != nullptr) disconnectNode(node, false);
            break;
        }
        default: break;
    }
}

// A malformed packet fails silently, while another game's name is answered with a text. The
// version is read only once the name matches exactly.
bool NetHost::readGame(Packet* p, double& version) {
    JString name;
    p->doJString(name, GAME_NAME_LENGTH);
    if (!p->isValid()) return false;
    if (name != gameName) {
        sendText(p->sourceAddress, languageText(Language::ERRORINCOMPATIBLEGAME));
        return false;
    }
    p->doFloat(version);
    return p->isValid();
}

bool NetHost::readClassTable(Packet* p) {
    std::uint32_t classes = 0;
    p->doU32(classes);
    // A missing hash is treated like a different one, and both get the refusal text.
    if (p->isValid() && classes == getClassTableHash()) return true;
    say(format("%s runs another set of classes", p->sourceAddress.toString().c_str()));
    sendText(p->sourceAddress, languageText(Language::ERRORINCOMPATIBLEGAME));
    return false;
}

// Fields are read in the order sendConnect writes them. Duplicates and a full server are settled
// before any field is read, and the node is created only after the last check.
void NetHost::handleConnect(Packet* p) {
    if (!bIsServer) {
        return;
    }
    const NetAddress from = p->sourceAddress;
    const JString fromText = from.toString();
    say(format("New Connect attempt from %s", fromText.c_str()));
    // Address and port are compared, so two players behind one IP can both join, while a repeated
    // request adds no second node.
    if (findNodeByAddress(from) != nullptr) {
        say(format("%s already exists", fromText.c_str()));
        return;
    }
    if (getNodeCount() >= maxNodes) {
        say(format("Sending FULL to %s", fromText.c_str()));
        sendText(from, languageText(Language::ERRORSERVERISFULL));
        return;
    }
    double version = 0.0;
    if (!readGame(p, version)) return;
    if (!isCompatibleVersion(version)) {
        sendText(from, format(languageText(Language::ERRORMINVERSIONCLIENT), MIN_COMPATIBLE_VERSION, version));
        return;
    }
    JString player;
    p->doJString(player, PLAYER_NAME_LENGTH);
    if (!p->isValid() || !readClassTable(p)) return;
    say("Accepting connection...");
    Node* const node = createNode(p, player);
    // Sent ahead of onNodeConnected, so that anything the callback sends to the node leaves after
    // the acceptance.
    sendAccept(node);
    say("Done.");
    onNodeConnected(node);
}

void NetHost::handleAccept(Packet* p) {
    const NetAddress from = p->sourceAddress;
    // bConnecting stays set after success, so a repeated ACCEPT gets past this test and is stopped
    // by the address lookup below.
    if (bIsServer || !bConnecting || from != serverAddress) {
        return;
    }
    const JString fromText = from.toString();
    say(format("Connection acccepted by %s", fromText.c_str()));
    if (getNodeCount() >= maxNodes) return;
    if (findNodeByAddress(from) != nullptr) {
        say(format("%s already exists", fromText.c_str()));
        return;
    }
    double version = 0.0;
    if (!readGame(p, version)) return;
    if (!isCompatibleVersion(version)) {
        onTextMessage(format(languageText(Language::ERRORMINVERSIONSERVER), MIN_COMPATIBLE_VERSION, version));
        return;
    }
    std::uint32_t serverUID = 0;
    std::uint32_t ownUID = 0;
    p->doU32(serverUID);
    p->doU32(ownUID);
    // The order matters: fields are read in sequence, and a damaged packet ends the test before
    // readClassTable can send a refusal.
    if (!p->isValid() || ownUID == Node::CONNECTIONLESS_MARKER || !readClassTable(p)) return;
    Node* const node = createNode(p, "ServerPlayer");
    // The server's UID identifies its datagrams here. The UID it assigned becomes hostUID, which
    // heads what this client sends and lets the server find its node.
    node->nodeUID = serverUID;
    hostUID = ownUID;
    onNodeConnected(node);
}

// The do functions read or write depending on the packet and take references, so values are put in
// locals first.
void NetHost::writeSpecialHeader(Packet& packet, std::uint32_t command) {
    std::uint32_t marker = Node::CONNECTIONLESS_MARKER;
    packet.doU32(marker);
    packet.doU32(command);
}

void NetHost::writeGame(Packet& packet) const {
    JString name = gameName;
    packet.doJString(name);
    double version = gameVersion;
    packet.doFloat(version);
}

// serverAddress and bConnecting are set before sending because handleAccept and the text command
// test them. Each call sends a single datagram, without acknowledgement or resend.
void NetHost::sendConnect(const NetAddress& server) {
    serverAddress = server;
    bConnecting = true;
    Packet packet(PACKET_NETWORK, -1);
    writeSpecialHeader(packet, CONNECT);
    writeGame(packet);
    // The server takes no longer name.
    JString player(playerName.substr(0, PLAYER_NAME_LENGTH));
    packet.doJString(player);
    std::uint32_t classes = getClassTableHash();
    packet.doU32(classes);
    if (connection != nullptr) connection->sendRaw(&packet, server);
}

// The server's own UID goes first, then the one assigned to the client; handleAccept reads them in
// that order.
void NetHost::sendAccept(Node* node) {
    Packet packet(PACKET_NETWORK, -1);
    writeSpecialHeader(packet, ACCEPT);
    writeGame(packet);
    std::uint32_t ownUID = hostUID;
    packet.doU32(ownUID);
    std::uint32_t peerUID = node->nodeUID;
    packet.doU32(peerUID);
    std::uint32_t classes = getClassTableHash();
    packet.doU32(classes);
    if (connection != nullptr) connection->sendRaw(&packet, node->address);
}

void NetHost::sendText(const NetAddress& to, const JString& text) {
    Packet packet(PACKET_NETWORK, -1);
    writeSpecialHeader(packet, TEXT);
    JString copy(text.substr(0, Packet::BUFFERSIZE - 1));
    packet.doJString(copy);
    if (connection != nullptr) connection->sendRaw(&packet, to);
}

// Carries this host's UID, which the peer has stored as nodeUID of its node for us.
void NetHost::sendDisconnect(Node* node) {
    Packet packet(PACKET_NETWORK, -1);
    writeSpecialHeader(packet, DISCONNECT);
    std::uint32_t ownUID = hostUID;
    packet.doU32(ownUID);
    if (connection != nullptr) connection->sendRaw(&packet, node->address);
}

bool NetHost::sendToAll(Packet* message) {
    bool sent = true;
    for (BasicLink* link = nodes.head; link != nullptr;) {
        Node* const node = nodeAt(link);
        // sendMessage may delete the node, so the next link is taken beforehand.
        link = link->next;
        // The call stands left of && so that a failure for one node does not skip sending to the
        // others.
        sent = sendMessage(message, node) && sent;
    }
    return sent;
}

// False means nothing was sent. In the window case the node has also been deleted, so callers must
// not use it after a false result without looking it up again.
bool NetHost::sendMessage(Packet* message, Node* node) {
    const std::int32_t length = message->getDataLength();
    // A message that could not be written whole would arrive cut.
    if (!message->isValid()) {
        JOV_LOG("sendMessage", "%s", "WARNING: a message that was not written whole is not sent.");
        return false;
    }
    if (length > Node::MAX_MESSAGE) {
        JOV_LOG("sendMessage", "WARNING: a message of %d bytes is too long to send.", static_cast<int>(length));
        return false;
    }
    // Spreads the bytes evenly rather than leaving a tiny last piece. If MAX_FRAGMENT were 1000,
    // 2500 bytes would give count 3 and fragment 834, sent as 834, 834 and 832.
    const std::int32_t count = length / Node::MAX_FRAGMENT + 1;
    const std::int32_t fragment = length / count + 1;
    // Tested for the whole message before its first datagram, so a message is never left half
    // sent.
    if (node->getUnackedCount() + count > Node::WINDOW) {
        dropBroken(node, "acknowledges too little");
        return false;
    }
    std::int32_t offset = 0;
    // The body runs at least once, so an empty message still goes out as one datagram of length 0.
    do {
        sendChunk(message, node, offset, fragment);
        offset += fragment;
    } while (offset < length);
    return true;
}

void NetHost::sendChunk(Packet* message, Node* node, std::int32_t offset, std::int32_t length) {
    const std::int32_t total = message->getDataLength();
    bool last = total <= offset + length;
    // The last piece is cut to what remains: at offset 1668 of 2500 bytes, a length of 834 becomes
    // 832.
    if (last) length = total - offset;
    sendPacket.reset();
    sendPacket.bWriting = true;
    std::uint32_t uid = hostUID;
    sendPacket.doU32(uid);
    // Each fragment takes its own sequence number, so a lost one can be requested and resent
    // alone.
    node->sequenceOut = Node::nextSequence(node->sequenceOut);
    sendPacket.sequence = node->sequenceOut;
    sendPacket.bMoreFragments = !last;
    sendPacket.doSequenceHeader();
    std::uint32_t ack = static_cast<std::uint32_t>(node->sequenceIn);
    sendPacket.doVarInt(ack);
    // Only the first fragment of a message carries the request, so a long message does not repeat
    // it.
    if (offset == 0) {
        std::uint32_t request = static_cast<std::uint32_t>(node->getResendRequest());
        if (request != 0) {
            bool marker = false;
            sendPacket.doBool(marker);
            sendPacket.doVarInt(request);
        }
    }
    bool marker = true;
    sendPacket.doBool(marker);
    std::uint32_t wireLength = static_cast<std::uint32_t>(length);
    sendPacket.doVarInt(wireLength);
    const std::int32_t header = sendPacket.getDataLength();
    // Covers the header written so far and then the payload, which is what datagramCRC adds up on
    // arrival. It has to be computed before doU32 appends the checksum.
    std::uint32_t crc = crcOf(crcOf(0, sendPacket.getData(), header), message->getData() + offset, length);
    sendPacket.doU32(crc);
    Packet* const datagram = sendPacket.getFragment(message, offset, length);
    if (connection != nullptr) connection->sendRaw(datagram, node->address);
    // Kept by the node so that a resend repeats the same bytes under the same sequence number.
    node->addUnacked(datagram);
}

// The callback runs while the node is still valid. Its queued messages are deleted before it, or
// service would later process a message whose sourceNode is gone.
void NetHost::disconnectNode(Node* node, bool notify) {
    if (notify) sendDisconnect(node);
    onNodeDisconnected(node);
    for (BasicLink* link = inQready.head; link != nullptr;) {
        Packet* const message = static_cast<Packet*>(link);
        link = link->next;
        if (message->sourceNode == node) delete message;
    }
    delete node;
}

// Starts again from the head each time, relying on the deletion to take the node out of the list.
void NetHost::disconnectAll() {
    while (nodes.head != nullptr) disconnectNode(nodeAt(nodes.head), true);
}

// A null from skips the IP comparison. The port is left out on purpose of the match, as
// serviceInPacketNormal updates it from incoming datagrams.
Node* NetHost::findNodeByUID(std::uint32_t uid, const NetAddress* from) const {
    for (BasicLink* link = nodes.head; link != nullptr; link = link->next) {
        Node* const node = nodeAt(link);
        if (node->nodeUID == uid && (from == nullptr || node->address.getIP() == from->getIP())) return node;
    }
    return nullptr;
}

Node* NetHost::findNodeByAddress(const NetAddress& address) const {
    for (BasicLink* link = nodes.head; link != nullptr; link = link->next) {
        if (nodeAt(link)->address.isSameEndpoint(address)) return nodeAt(link);
    }
    return nullptr;
}

Node* NetHost::createNode(Packet* request, const JString& name) {
    flushGlobalState();
    Node* const node = new Node(this);
    nodes.addTail(node);
    node->address = request->sourceAddress;
    const JString base = name.empty() ? JString("Anonymous") : name;
    JString candidate = base;
    // Tries the plain name, then "Bob-1" to "Bob-15" for a base of "Bob". If all sixteen are
    // taken, the last one is used although another node has it.
    for (int variant = 0; variant <= NAME_VARIANTS; ++variant) {
        if (variant > 0) candidate = format("%s-%d", base.c_str(), variant);
        bool taken = false;
        for (BasicLink* link = nodes.head; link != nullptr && !taken; link = link->next) {
            // The new node is already in the list, so it must be left out of the comparison.
            taken = nodeAt(link) != node && nodeAt(link)->name == candidate;
        }
        if (!taken) break;
    }
    node->name = candidate;
    return node;
}
