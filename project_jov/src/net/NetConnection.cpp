/*
 * Moves datagrams between a Packet and either a UDP socket or the network object's in-memory
 * queue; the constructor picks one of the two for the connection's whole life. Outgoing packets go
 * through sendRaw. Incoming ones land in the shared receiveBuffer through receiveRaw, then pass
 * receive, which may drop or delay them, and end in releasePacket. Both directions count into the
 * bucket getStats returns, and drawStatsGraph plots those buckets. The raw calls do nothing until
 * bOpen is set, which happens only after setup has succeeded.
 */
#include "NetConnection.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "FontQuad.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "JovNetwork.h"
#include "LineDrawing.h"
#include "Logger.h"
#include "VertexBuffer.h"

namespace {

constexpr std::uint32_t LOOPBACK = 0x7F000001u;

// Uniform in [0, 1) in steps of 1/65536, from the platform's generator.
double draw() { return static_cast<double>(std::rand() & 0xFFFF) / 65536.0; }

}  // namespace

// The emulated case returns before a socket is made, so wsaSocket stays -1. It also replaces the
// requested port with an allocated one, so callers must read the final endpoint from address.
NetConnection::NetConnection(NetAddress bindAddress) : address(bindAddress) {
    JovNetwork* const network = theJov != nullptr ? theJov->network : nullptr;
    if (address.getIP() == LOOPBACK && network != nullptr && network->bEmulateLocalhost) {
        bEmulated = true;
        address.setPort(network->allocateEmulatedPort());
        JOV_LOG("NetConnection", "Creating emulated localhost connection: %s.", address.toString().c_str());
        bOpen = true;
        JOV_LOG("NetConnection", "%s", "Done.");
        return;
    }
    wsaSocket = socket(AF_INET, SOCK_DGRAM, 0);
    if (wsaSocket < 0) {
        fail("socket", errno);
        return;
    }
    // Without O_NONBLOCK, recvfrom would wait for traffic and stall the caller's loop. If the old
    // flags cannot be read, O_NONBLOCK is set alone.
    const int flags = fcntl(wsaSocket, F_GETFL, 0);
    fcntl(wsaSocket, F_SETFL, (flags < 0 ? 0 : flags) | O_NONBLOCK);
    int receiveBufferSize = RECEIVE_BUFFER_SIZE;
    if (setsockopt(wsaSocket, SOL_SOCKET, SO_RCVBUF, &receiveBufferSize, sizeof(int)) != 0) {
        fail("setsockopt(SO_RCVBUF)", errno);
        return;
    }
    // The platform refuses a sendto to a broadcast address unless this option is on.
    int allowBroadcasting = 1;
    if (setsockopt(wsaSocket, SOL_SOCKET, SO_BROADCAST, &allowBroadcasting, sizeof(int)) != 0) {
        fail("setsockopt(SO_BROADCAST)", errno);
        return;
    }
    JOV_LOG("NetConnection", "Binding to address: %s.", address.toString().c_str());
    const sockaddr_in bindTo = address.getSockAddr();
    if (bind(wsaSocket, reinterpret_cast<const sockaddr*>(&bindTo), sizeof bindTo) != 0) {
        fail("bind", errno);
        return;
    }
    // Binding to port 0 lets the platform choose the port, and only the bound address tells which.
    // If this query fails, address keeps what was requested.
    sockaddr_in bound{};
    socklen_t boundLength = sizeof bound;
    if (getsockname(wsaSocket, reinterpret_cast<sockaddr*>(&bound), &boundLength) == 0) {
        address.setSockAddr(bound);
    }
    JOV_LOG("NetConnection", "Bound to address: %s.", address.toString().c_str());
    bOpen = true;
    JOV_LOG("NetConnection", "%s", "Done.");
}

// The network object may already be gone at shutdown, hence the null tests before the flush. After
// a failed setup wsaSocket is -1 and there is nothing to close.
NetConnection::~NetConnection() {
    if (bEmulated) {
        if (theJov != nullptr && theJov->network != nullptr) theJov->network->flushEmulatedPackets(address);
    } else if (wsaSocket >= 0) {
        close(wsaSocket);
    }
}

// Takes the error code as an argument because the calls made here could overwrite errno. Resetting
// wsaSocket to -1 keeps the destructor from closing the same descriptor twice.
void NetConnection::fail(const char* step, int code) {
    formatInto(failure, "%s failed: %s", step, JovNetwork::getErrorText(code).c_str());
    JOV_LOG("NetConnection", "WARNING: %s (address %s).", failure.c_str(), address.toString().c_str());
    if (wsaSocket >= 0) {
        close(wsaSocket);
        wsaSocket = -1;
    }
}

void NetConnection::sendRaw(Packet* packet, const NetAddress& to) {
    if (!bOpen) {
        return;
    }
    // Stamped anew on each send, so for a resent packet the time since its latest transmission can
    // be measured.
    packet->timeStamp = JovNetwork::getTime();
    const std::int32_t length = packet->getDataLength();
    if (bEmulated) {
        if (!theJov->network->sendEmulatedPacket(address, to, packet->getData(), static_cast<std::uint32_t>(length))) {
            JOV_LOG("sendRaw", "WARNING: refused a datagram of %d bytes.", static_cast<int>(length));
            return;
        }
    } else {
        const sockaddr_in target = to.getSockAddr();
        if (sendto(wsaSocket, packet->getData(), static_cast<std::size_t>(length), 0,
                   reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0) {
            JOV_LOG("sendRaw", "WARNING: sendto() failed with error %s.", JovNetwork::getErrorText(errno).c_str());
        }
    }
    NetStats* const stats = getStats();
    ++stats->packetsOut;
    stats->bytesOut += static_cast<std::uint32_t>(length) + HEADER_BYTES;
    stats->payloadBytesOut += static_cast<std::uint32_t>(length);
}

Packet* NetConnection::receiveRaw() {
    if (!bOpen) {
        return nullptr;
    }
    Packet& p = receiveBuffer;
    // The one buffer is reused for each datagram, so the previous contents end here. sourceNode is
    // cleared because the sender is not yet matched to a node.
    p.reset();
    p.bWriting = false;
    p.sourceNode = nullptr;
    std::uint32_t length = 0;
    if (bEmulated) {
        if (!theJov->network->receiveEmulatedPacket(p.sourceAddress, address, p.buffer.get(),
                                                    static_cast<std::uint32_t>(p.capacity), length)) {
            return nullptr;
        }
    } else {
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t received = recvfrom(wsaSocket, p.buffer.get(), static_cast<std::size_t>(p.capacity), 0,
                                          reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0) {
            const int code = errno;
            // The first two codes mean that no datagram waits; the other two can report the fate
            // of something sent earlier. They are ordinary for a polled UDP socket and would flood
            // the log.
            if (code != EWOULDBLOCK && code != EAGAIN && code != ECONNRESET && code != ECONNREFUSED) {
                JOV_LOG("receiveRaw", "WARNING: recvfrom() failed with error %s.",
                        JovNetwork::getErrorText(code).c_str());
            }
            return nullptr;
        }
        p.sourceAddress.setSockAddr(from);
        length = static_cast<std::uint32_t>(received);
    }
    // An empty datagram is not an error: it gives a packet of size 0, which the reader has to
    // reject by length.
    p.size = static_cast<std::int32_t>(length);
    p.timeStamp = JovNetwork::getTime();
    NetStats* const stats = getStats();
    ++stats->packetsIn;
    stats->bytesIn += length + HEADER_BYTES;
    stats->payloadBytesIn += length;
    return &p;
}

// With no latency or jitter the first surviving datagram is returned at once. Otherwise the loop
// first empties the socket into inQsimulated, and then one packet that is due is returned per
// call.
Packet* NetConnection::receive() {
    for (Packet* p = receiveRaw(); p != nullptr; p = receiveRaw()) {
        const double r = draw();
        // A lost datagram is skipped, not the end of this call: a null here
        // would end the host's receive loop and let the loss simulation
        // throttle everything behind it as well.
        if (simulatedLoss > r) {
            ++getStats()->packetsLost;
            continue;
        }
        if (simulatedLatency == 0.0 && simulatedJitter == 0.0) {
            return p;
        }
        // A separate packet is needed because the next receiveRaw overwrites receiveBuffer.
        Packet* const held = p->readPacket(p->getDataLength());
        // From here timeStamp holds the due time. Received at 2.0 with latency 0.1 and jitter
        // 0.05, the packet is due from 2.1 up to, but not including, 2.15.
        held->timeStamp = p->timeStamp + simulatedLatency + draw() * simulatedJitter;
        inQsimulated.addTail(held);
    }
    const double now = JovNetwork::getTime();
    // The whole queue is searched, not just its head, since jitter can make a later arrival due
    // first. Packets can therefore overtake each other, as on a real network.
    for (BasicLink* node = inQsimulated.head; node != nullptr; node = node->next) {
        Packet* const held = static_cast<Packet*>(node);
        if (held->timeStamp <= now) {
            inQsimulated.remove(held);
            return held;
        }
    }
    return nullptr;
}

// receiveBuffer is a member and must not be deleted; packets from the latency queue are owned by
// the caller until they come back here.
void NetConnection::releasePacket(Packet* packet) {
    if (packet != nullptr && packet != &receiveBuffer) {
        delete packet;
    }
}

// A bucket is added to statsTotal at the moment it is replaced, so the total leaves out the newest
// one. Each new bucket starts where the last one ended, which keeps the history free of gaps.
NetStats* NetConnection::getStats() {
    NetStats* newest = static_cast<NetStats*>(statsHistory.tail);
    const double now = JovNetwork::getTime();
    if (newest != nullptr && now <= newest->endTime) {
        return newest;
    }
    double start = now;
    if (newest != nullptr) {
        statsTotal.add(*newest);
        start = newest->endTime;
    }
    auto* bucket = new NetStats(start);
    statsHistory.addTail(bucket);
    NetStats* const oldest = static_cast<NetStats*>(statsHistory.head);
    // With a historyLength of 10, a bucket ending at 12 removes an oldest one that started before
    // 2.
    if (bucket->endTime - historyLength > oldest->startTime) {
        delete oldest;
    }
    return bucket;
}

void NetConnection::drawStatsGraph(FontQuad* font, float x0, float y0, float x1, float y1, const JString& label,
                                   std::int32_t counter) {
    const std::int32_t n = statsHistory.getCount();
    // Two buckets are the least that work: the x step divides by n - 1 and the value label uses
    // entry n - 2.
    if (n < 2) {
        return;
    }
    float maximum = 0.0f;
    for (BasicLink* link = statsHistory.head; link != nullptr; link = link->next) {
        maximum = std::max(maximum, static_cast<float>(static_cast<NetStats*>(link)->get(counter)));
    }
    // Keeps the division by scale valid when all counts are zero.
    if (maximum < 0.001f) maximum = 0.001f;
    const float scale = maximum * 1.25f;
    const JColor yellow(255, 255, 0, 255);
    const JColor white(255, 255, 255, 255);

    theJov->graphics->loadIdentity();
    const float frame[4] = {x0, y0, x1, y1};
    drawRect(frame, yellow);
    if (!graphLine) graphLine = std::make_unique<VertexBuffer>(n);
    graphLine->resize(n);
    std::int32_t i = 0;
    for (BasicLink* link = statsHistory.head; link != nullptr; link = link->next, ++i) {
        Vertex& v = graphLine->vertices[i];
        const float value = static_cast<float>(static_cast<NetStats*>(link)->get(counter));
        v.u = 0.0f;
        v.v = 0.0f;
        v.color = yellow;
        v.x = x0 + static_cast<float>(i) / static_cast<float>(n - 1) * (x1 - x0);
        // y1 is the zero line and y0 the top. With y0 = 0, y1 = 100 and a maximum of 40, scale is
        // 50 and the peak lies at y = 20.
        v.y = y1 + value / scale * (y0 - y1);
        v.z = 0.0f;
    }
    graphLine->commit();
    graphLine->draw(nullptr, VertexBuffer::LINE_STRIP, 0, n);

    // The newest bucket is still filling, so the label takes the one before it, at the matching
    // vertex.
    const Vertex& last = graphLine->vertices[n - 2];
    const NetStats* complete = static_cast<NetStats*>(statsHistory.tail->prev);
    font->drawTextAt(V3(last.x, last.y, 0.0f), white, FontQuad::ALIGN_RIGHT | FontQuad::ALIGN_LINE_BOTTOM,
                     format("%d", static_cast<int>(complete->get(counter))));
    font->drawTextAt(V3(x0, y0, 0.0f), white, FontQuad::ALIGN_TOP | FontQuad::ALIGN_LEFT,
                     format("%d", static_cast<int>(maximum)));
    font->drawTextAt(V3(x0, y1, 0.0f), white, FontQuad::ALIGN_LEFT | FontQuad::ALIGN_LINE_BOTTOM, label);
}
