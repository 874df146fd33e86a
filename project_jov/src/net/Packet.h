#pragma once
// The one serialisation buffer of the system: datagrams, replication messages,
// recordings and engine objects all go through it. Every transfer is a
// symmetric "do" operation that writes the caller's value while the packet is
// being written and overwrites it with what it reads otherwise, so one
// function serves both sides.
//
// Reading trusts nothing: a read never goes past the received data, and input
// that breaks a limit (a varint of more than 5 bytes, an over-long string, an
// unknown class, object or resource) marks the packet invalid instead of
// ending the program. Once invalid, every further read yields zero, null or
// the empty text and moves nothing; the caller checks isValid() and drops the
// message. Writing is the program's own doing and keeps its assertions.
#include <cstdint>
#include <memory>

#include "JString.h"
#include "JovBase.h"
#include "NetAddress.h"

class JColor;
class Node;
class RuntimeClass;
class V3;

constexpr std::uint32_t PACKET_NETWORK = 0x1;
constexpr std::uint32_t PACKET_LOCAL = 0x2;
constexpr std::uint32_t PACKET_DEBUG = 0x4;

class Packet : public JovBase {
public:
    // Strings on the wire are shorter than this.
    static constexpr std::int32_t BUFFERSIZE = 1024;
    static constexpr std::int32_t DEFAULT_CAPACITY = 0x10000;
    // A writing packet grows to take what is written, up to the longest
    // message a peer accepts; a write beyond is refused and marks the
    // packet invalid, and an invalid packet is never sent.
    static constexpr std::int32_t MAX_CAPACITY = 1 << 20;
    // Every string byte travels combined with this by exclusive or; every peer
    // and every recording uses the same value.
    static constexpr std::uint8_t STRING_MASK = 0xA7;
    // Follows each object's properties in a debug packet.
    static constexpr std::uint32_t OBJECT_MARKER = 0xfefdfcfbu;

    // A capacity below 0 means DEFAULT_CAPACITY; 0 allocates nothing. The
    // packet starts writing, at the start of its buffer.
    Packet(std::uint32_t flags, std::int32_t capacity);
    ~Packet() override;

    // Empties the packet for a new datagram and forgets that earlier data was
    // malformed; the direction stays.
    void reset();
    // Turns a written packet into one that reads what was written.
    void rewindToRead();

    // Written bytes while writing, received bytes while reading.
    std::int32_t getDataLength() const;
    // Bytes left to read.
    std::int32_t getRemaining() const;
    const std::uint8_t* getData() const { return buffer.get(); }
    bool isValid() const { return !bInvalid; }
    // Marks received data as malformed; reading stops yielding data.
    void markInvalid() { bInvalid = true; }

    // Where reading stands, bit position and validity included, so that a
    // message read through once can be read again from the same point.
    struct ReadPosition {
        std::uint8_t* cursor;
        std::uint8_t* bitByte;
        std::uint8_t bitMask;
        std::int32_t bitIndex;
        bool bInvalid;
    };
    ReadPosition getReadPosition() const;
    void setReadPosition(const ReadPosition& position);

    void doBytes(void* data, std::int32_t n);
    void doVarInt(std::uint32_t& value);
    void doSignedVarInt(std::int32_t& value);
    void doBool(bool& value);
    // The low count bits (1 to 8) of data, bit 0 first.
    void doBits(std::uint8_t& data, int count);
    // 4 bytes, little-endian whatever the host's byte order.
    void doU32(std::uint32_t& value);
    void doFloat(double& value);
    void doHalfFloat(float& value);
    void doHalfDouble(double& value);
    // The IPv4 address as a number, then the port.
    void doNetAddress(NetAddress& address);
    void doJColor(JColor& color);
    // A negative maxLength sets no limit beyond BUFFERSIZE.
    void doJString(JString& text, std::int32_t maxLength = -1);
    void doSequenceHeader();
    // The object's id; 0 for null. Reading finds the object in the current
    // network role. True when the pointer is not null.
    virtual bool doPointer2(JovBase*& object);
    // The object's resource key; the empty text for null.
    void doResourcePointer2(JovBase*& object);
    // The class index, or the name hash in a debug packet.
    void doClassID(RuntimeClass*& runtimeClass);
    // x, y and z as half floats; the XY form carries x and y and reads z as 0.
    void doV3(V3& v);
    void doV3XY(V3& v);

    // The next n bytes as a new reading packet owned by the caller, with this
    // packet's flags, direction and source fields. When fewer than n bytes are
    // left the result is empty and both packets are invalid.
    Packet* readPacket(std::int32_t n);
    // A new packet holding this packet's data followed by length bytes of
    // source from its buffer start + offset; left writing after them. A range
    // reaching outside the source's data is cut to the part inside it.
    Packet* getFragment(const Packet* source, std::int32_t offset, std::int32_t length) const;
    // Writes this packet's data at the target's cursor; an empty target first
    // takes this packet's source fields and is set to writing.
    void appendTo(Packet* target) const;
    // CRC-32 over length bytes from buffer start + offset; a negative length
    // runs to the end of the data, and a range outside the data is cut to it.
    std::uint32_t calcCRC(std::int32_t offset, std::int32_t length) const;

    // The 16-bit form of a float: clamped to 3.1e-5 .. 130000 in magnitude,
    // mantissa cut to 10 bits; zero (and not-a-number) is code 0.
    static std::uint16_t encodeHalf(float value);
    static float decodeHalf(std::uint16_t code);

    const std::uint32_t flags;
    bool bWriting = true;
    // Set by the host on a received packet; not owned.
    Node* sourceNode = nullptr;
    // The sender of a received datagram.
    NetAddress sourceAddress;
    double timeStamp = 0.0;
    std::int32_t sequence = -1;
    bool bMoreFragments = false;
    // While a received message is checked before it takes effect, object
    // state is read into a stand-in; this is the object the state is for,
    // which answers for the child list, and no child moves.
    const JovBase* standInFor = nullptr;
    std::uint8_t* bitByte = nullptr;
    std::uint8_t bitMask = 0;
    std::int32_t bitIndex = 0;
    std::int32_t capacity;
    std::int32_t size;
    std::unique_ptr<std::uint8_t[]> buffer;
    std::uint8_t* cursor;

private:
    // Copies n bytes in at the cursor, growing the buffer as needed; false
    // (nothing written, the packet invalid) past MAX_CAPACITY.
    bool put(const void* data, std::int32_t n);
    bool grow(std::int32_t needed);
    // Copies n bytes out; false (and zeros, and the packet invalid) when the
    // received data has fewer left.
    bool take(void* data, std::int32_t n);
    void doBit(bool& bit);
    // The part of [offset, offset + length) inside the data; length < 0 runs
    // to the end.
    void clampToData(std::int32_t& offset, std::int32_t& length) const;
    void copySourceFieldsTo(Packet& other) const;

    bool bInvalid = false;
};
