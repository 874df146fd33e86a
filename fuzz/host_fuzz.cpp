// A host's received datagrams from one established peer over the emulated
// loop-back. The input is a list of records; each either sends the peer's
// bytes as they are, builds a well-formed node datagram (with a correct
// checksum, so the fuzzer reaches acknowledgements, resend requests,
// reassembly and the bounds) from a few fields, sends a connectionless
// packet, lets time pass, or makes the host send a message of its own.
// Whatever arrives, the host must end nothing, keep its queues within their
// bounds and leave no object behind.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "NetConnection.h"
#include "NetFuzz.h"
#include "NetHost.h"
#include "Node.h"

namespace {

struct Engine {
    FuzzClock clock;
    Jov* jov = startNetworkEngine(&clock);
};

class FuzzHost : public NetHost {
public:
    explicit FuzzHost(bool server) : NetHost("Dodazed", 2.80, "fuzz", 0, server) {}
    bool processPacket(Packet& packet) override {
        delivered += packet.getDataLength();
        return true;
    }
    std::int64_t delivered = 0;
};

constexpr std::uint32_t PEER_UID = 0x11223344u;

// Reads the input front to back; past its end every read yields zeros.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    std::uint32_t u16() { return byte() | static_cast<std::uint32_t>(byte()) << 8; }
};

void send(NetConnection& from, const NetAddress& to, const std::vector<std::uint8_t>& bytes) {
    Packet p(PACKET_NETWORK, static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty()) p.doBytes(const_cast<std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
    from.sendRaw(&p, to);
}

// A node datagram as a peer writes it: sequence and acknowledgement relative
// to the node's counters, an optional resend request, a chunk of given
// length and its checksum.
std::vector<std::uint8_t> nodeDatagram(Reader& in, const Node* node) {
    Packet p(PACKET_NETWORK, 4096);
    std::uint32_t uid = PEER_UID;
    p.doU32(uid);
    const std::uint8_t flags = in.byte();
    p.sequence = static_cast<std::int32_t>(static_cast<std::uint32_t>(node->sequenceIn) + in.u16() - 8);
    if (flags & 0x80) p.sequence = static_cast<std::int32_t>(in.u16() << 16 | in.u16());
    p.bMoreFragments = (flags & 1) != 0;
    p.doSequenceHeader();
    std::uint32_t ack = static_cast<std::uint32_t>(node->sequenceOut) - in.byte() % 16;
    p.doVarInt(ack);
    if (flags & 2) {
        bool marker = false;
        p.doBool(marker);
        std::uint32_t request = static_cast<std::uint32_t>(node->sequenceOut) - in.byte() % 16;
        p.doVarInt(request);
    }
    bool marker = true;
    p.doBool(marker);
    std::uint32_t length = (flags & 4) ? in.u16() % 600 : in.byte();
    p.doVarInt(length);
    const std::int32_t header = p.getDataLength();
    std::vector<std::uint8_t> chunk(length);
    for (std::uint8_t& b : chunk) b = in.byte();
    uLong crc = crc32(0, p.getData(), static_cast<uInt>(header));
    crc = crc32(crc, chunk.data(), static_cast<uInt>(chunk.size()));
    std::uint32_t wireCRC = static_cast<std::uint32_t>(crc) ^ ((flags & 8) ? 1u : 0u);
    p.doU32(wireCRC);
    std::vector<std::uint8_t> bytes(p.getData(), p.getData() + p.getDataLength());
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine engine;
    const std::int32_t objectsBefore = theJov->objectRegistry.getCount();
    Reader in{data, size};
    {
        // The peer outlives the host, so that it takes the host's last
        // DISCONNECT with it when it closes.
        NetConnection peer(NetAddress(0x7F000001u, 0));
        FuzzHost host(in.byte() & 1);
        host.connection = new NetConnection(NetAddress(0x7F000001u, 0));
        host.bOwnsConnection = true;
        host.maxNodes = 2;
        Packet request(PACKET_NETWORK, 0);
        request.sourceAddress = peer.address;
        host.createNode(&request, "peer")->nodeUID = PEER_UID;

        for (int records = 0; in.size > 0 && records < 256; ++records) {
            Node* const node = static_cast<Node*>(host.nodes.head);
            const std::uint8_t kind = in.byte();
            switch (kind % 5) {
                case 0: {
                    std::vector<std::uint8_t> bytes(in.u16() % 1200);
                    for (std::uint8_t& b : bytes) b = in.byte();
                    send(peer, host.connection->address, bytes);
                    break;
                }
                case 1:
                    if (node != nullptr) send(peer, host.connection->address, nodeDatagram(in, node));
                    break;
                case 2: {
                    std::vector<std::uint8_t> bytes = {0xFB, 0xFC, 0xFD, 0xFE};
                    for (std::uint32_t n = in.byte() % 64; n > 0; --n) bytes.push_back(in.byte());
                    send(peer, host.connection->address, bytes);
                    break;
                }
                case 3: engine.clock.now += in.byte() * 40u; break;
                default: {
                    Packet message(PACKET_NETWORK, -1);
                    std::vector<std::uint8_t> bytes(in.u16() % 3000);
                    message.doBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
                    host.sendToAll(&message);
                    break;
                }
            }
            host.service();
            for (BasicLink* l = host.nodes.head; l != nullptr; l = l->next) {
                const Node* n = static_cast<const Node*>(l);
                if (n->inQarrived.getCount() > Node::WINDOW || n->getUnackedCount() > Node::WINDOW) __builtin_trap();
            }
            // What the host sent to the peer is read and dropped, as a quiet peer would.
            while (peer.receiveRaw() != nullptr) {
            }
        }
    }
    if (theJov->objectRegistry.getCount() != objectsBefore) __builtin_trap();
    if (theJov->network->getEmulatedPacketCount() != 0) __builtin_trap();
    return 0;
}
