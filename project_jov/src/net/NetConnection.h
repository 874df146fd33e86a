#pragma once
// The datagram endpoint of the network layer: a non-blocking UDP socket, or,
// for 127.0.0.1 while the network object emulates the loop-back, an
// in-memory link through its queue. It can hold received datagrams back to
// simulate loss, latency and jitter, and counts its traffic in one-second
// buckets kept for historyLength seconds.
//
// A socket that cannot be created, set up or bound is no reason to end the
// program: the connection stays closed (isOpen() false, failure says why),
// sends nothing and receives nothing, and its creator decides what to do.
#include <cstdint>
#include <memory>

#include "JString.h"
#include "JovBase.h"
#include "NetAddress.h"
#include "NetStats.h"
#include "Packet.h"

class FontQuad;
class VertexBuffer;

class NetConnection : public JovBase {
public:
    static constexpr int RECEIVE_BUFFER_SIZE = 0x40000;
    // What the IP and UDP headers add to every datagram on the wire.
    static constexpr std::uint32_t HEADER_BYTES = 28;

    explicit NetConnection(NetAddress bindAddress);
    ~NetConnection() override;
    NetConnection(const NetConnection&) = delete;
    NetConnection& operator=(const NetConnection&) = delete;

    bool isOpen() const { return bOpen; }

    // Sends the packet's data (written bytes, or the received ones) as one
    // datagram and stamps the packet with the engine time.
    void sendRaw(Packet* packet, const NetAddress& to);
    // The next datagram in receiveBuffer, valid until the next receive; null
    // when none waits.
    Packet* receiveRaw();
    // The next datagram after the loss and latency simulation, or null.
    Packet* receive();
    // Every packet from receive comes back here once used.
    void releasePacket(Packet* packet);
    // The bucket of the current second.
    NetStats* getStats();
    // One counter (a NetStats::Counter) over the history as a yellow line
    // in a yellow frame between the corners (x0, y0) and (x1, y1), with the
    // last complete second's value, the maximum and the label; nothing with
    // fewer than two buckets. The top edge stands for 1.25 times the maximum.
    void drawStatsGraph(FontQuad* font, float x0, float y0, float x1, float y1, const JString& label,
                        std::int32_t counter);

    NetAddress address;
    // Owns the buckets, oldest first.
    JovBase statsHistory;
    // Every count of the buckets that newer ones have replaced.
    NetStats statsTotal{0.0};
    double historyLength = 10.0;
    bool bEmulated = false;
    Packet receiveBuffer{PACKET_NETWORK, -1};
    // Received packets held back by the latency simulation, in arrival order.
    JovBase inQsimulated;
    double simulatedLatency = 0.0;
    double simulatedJitter = 0.0;
    double simulatedLoss = 0.0;
    // -1 while there is no socket.
    int wsaSocket = -1;
    // Why the connection is not open; empty while it is.
    JString failure;

private:
    // Logs the failed step with the platform's text and closes the socket.
    void fail(const char* step, int code);

    bool bOpen = false;
    // The graph's line, made on its first draw and kept.
    std::unique_ptr<VertexBuffer> graphLine;
};
