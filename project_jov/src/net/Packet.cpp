/*
 * Reads and writes the binary form of messages: the same do... call stores a value while bWriting
 * is set and loads it otherwise, so both sides must make the same calls in the same order. Nearly
 * all values pass through put and take, which move the cursor, grow the buffer or check what
 * remains; single bits share bytes of their own through doBit. A failed read or a refused write
 * sets bInvalid, which lasts until reset or setReadPosition, so a caller can check once after a
 * run of calls. Pointers travel as object ids or resource names and are looked up again on
 * reading.
 */
#include "Packet.h"

#include <cmath>
#include <cstring>

#include "AssertText.h"
#include "CRC32.h"
#include "ErrorManager.h"
#include "JColor.h"
#include "Jov.h"
#include "JovNetwork.h"
#include "Logger.h"
#include "NetRole.h"
#include "OutsideText.h"
#include "ResourceManager.h"
#include "RuntimeClassManager.h"
#include "V3.h"

namespace {

// Copying the bytes is the defined way to view a float's bits; a pointer cast would break the
// aliasing rules.
std::uint32_t floatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float bitsFloat(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

// A negative capacity selects the default, and 0 allocates nothing. Initialisers run in
// declaration order, so capacity must be declared before size and buffer, and buffer before
// cursor.
Packet::Packet(std::uint32_t flags, std::int32_t capacity)
    : flags(flags),
      capacity(capacity < 0 ? DEFAULT_CAPACITY : capacity),
      size(this->capacity),
      buffer(this->capacity > 0 ? new std::uint8_t[this->capacity]() : nullptr),
      cursor(buffer.get()) {}

Packet::~Packet() = default;

// Neither the direction nor the old bytes are touched. Old bytes do no harm, as writing overwrites
// them and doBit clears each byte it claims.
void Packet::reset() {
    bitByte = nullptr;
    bitMask = 0;
    bitIndex = 0;
    cursor = buffer.get();
    size = capacity;
    bInvalid = false;
}

void Packet::rewindToRead() {
    JOV_ASSERT(bWriting);
    // While writing, the length is the distance from the buffer's start to the cursor, so it must
    // be taken before the cursor moves and before bWriting is cleared.
    size = getDataLength();
    cursor = buffer.get();
    bitByte = nullptr;
    bitMask = 0;
    bitIndex = 0;
    bWriting = false;
}

// The position holds raw pointers into this packet's buffer, so it fits this packet alone and only
// while the buffer stays in place. It includes bInvalid, so going back also undoes a failed read.
Packet::ReadPosition Packet::getReadPosition() const {
    return ReadPosition{cursor, bitByte, bitMask, bitIndex, bInvalid};
}

void Packet::setReadPosition(const ReadPosition& position) {
    JOV_ASSERT(!bWriting);
    cursor = position.cursor;
    bitByte = position.bitByte;
    bitMask = position.bitMask;
    bitIndex = position.bitIndex;
    bInvalid = position.bInvalid;
}

std::int32_t Packet::getDataLength() const {
    return bWriting ? static_cast<std::int32_t>(cursor - buffer.get()) : size;
}

std::int32_t Packet::getRemaining() const { return size - static_cast<std::int32_t>(cursor - buffer.get()); }

bool Packet::put(const void* data, std::int32_t n) {
    if (n <= 0) {
        return true;
    }
    // Once a write was refused the packet is dropped whole: nothing after it is kept.
    if (bInvalid) {
        return false;
    }
    // Comparing with the free room rather than adding n to the length keeps the test itself from
    // overflowing.
    if (n > capacity - getDataLength() && !grow(getDataLength() + n)) {
        return false;
    }
    std::memcpy(cursor, data, static_cast<std::size_t>(n));
    cursor += n;
    return true;
}

// Doubles from at least 64 bytes until the need is met, and never beyond MAX_CAPACITY: an empty
// buffer asked for 100 goes to 64, then 128.
bool Packet::grow(std::int32_t needed) {
    if (needed > MAX_CAPACITY) {
        if (!bInvalid) {
            JOV_LOG("Packet", "WARNING: %d bytes do not fit in one packet (at most %d); the packet is dropped.",
                    static_cast<int>(needed), static_cast<int>(MAX_CAPACITY));
        }
        bInvalid = true;
        return false;
    }
    std::int32_t grown = capacity < 64 ? 64 : capacity;
    while (grown < needed) grown = grown > MAX_CAPACITY / 2 ? MAX_CAPACITY : grown * 2;
    std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[grown]());
    const std::int32_t used = getDataLength();
    if (used > 0) std::memcpy(bigger.get(), buffer.get(), static_cast<std::size_t>(used));
    // The shared bit byte must be rebased while the old buffer still exists, or later bits would
    // be written through a dangling pointer.
    if (bitByte != nullptr) bitByte = bigger.get() + (bitByte - buffer.get());
    buffer = std::move(bigger);
    cursor = buffer.get() + used;
    capacity = grown;
    size = grown;
    return true;
}

// A read that fails fills the destination with zeros, so callers can decode the bytes without a
// check of their own. The cursor stays where it was, and later reads fail as well.
bool Packet::take(void* data, std::int32_t n) {
    if (n <= 0) {
        return !bInvalid;
    }
    if (bInvalid || n > getRemaining()) {
        bInvalid = true;
        std::memset(data, 0, static_cast<std::size_t>(n));
        return false;
    }
    std::memcpy(data, cursor, static_cast<std::size_t>(n));
    cursor += n;
    return true;
}

void Packet::doBytes(void* data, std::int32_t n) {
    if (bWriting) {
        put(data, n);
    } else {
        take(data, n);
    }
}

// Eight successive bits share one byte, claimed where the first of them occurs, even if other
// values are written in between: a bool, a doU32 and a bool take 5 bytes, with both bits in the
// first. The mask runs from 1 to 128 and shifts out to 0, which, like the initial 0, calls for a
// new byte.
void Packet::doBit(bool& bit) {
    bitMask = static_cast<std::uint8_t>(bitMask << 1);
    ++bitIndex;
    if (bitMask == 0) {
        if (bWriting) {
            const std::uint8_t zero = 0;
            const std::int32_t at = getDataLength();
            // The buffer may move as it grows.
            bitByte = put(&zero, 1) ? buffer.get() + at : nullptr;
        } else {
            if (bInvalid || getRemaining() < 1) {
                // The mask is still 0 here, so the next bit tries for a byte again and fails the
                // same way.
                bInvalid = true;
                bit = false;
                return;
            }
            bitByte = cursor;
            ++cursor;
        }
        bitMask = 1;
        bitIndex = 0;
    }
    if (bWriting) {
        if (bit && bitByte != nullptr) {
            *bitByte = static_cast<std::uint8_t>(*bitByte | bitMask);
        }
    } else {
        bit = !bInvalid && (*bitByte & bitMask) != 0;
    }
}

void Packet::doBool(bool& value) { doBit(value); }

// Bits go lowest first. On reading, the bits of data from count upward keep their value, so clear
// them beforehand if they matter. count must not exceed 8.
void Packet::doBits(std::uint8_t& data, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint8_t mask = static_cast<std::uint8_t>(1u << i);
        bool bit = (data & mask) != 0;
        doBit(bit);
        if (!bWriting) {
            data = static_cast<std::uint8_t>(bit ? (data | mask) : (data & ~mask));
        }
    }
}

// Seven bits a byte, lowest first, with 0x80 set while more follow: 300 is written as AC 02 and
// read back as 44 + 2 * 128. Small numbers take one byte, the largest five. A truncated or
// oversized number reads as 0 and makes the packet invalid.
void Packet::doVarInt(std::uint32_t& value) {
    if (bWriting) {
        std::uint32_t v = value;
        do {
            std::uint8_t byte = static_cast<std::uint8_t>(v & 0x7F);
            v >>= 7;
            if (v != 0) {
                byte = static_cast<std::uint8_t>(byte | 0x80);
            }
            put(&byte, 1);
        } while (v != 0);
        return;
    }
    std::uint32_t result = 0;
    for (int i = 0; i < 5; ++i) {
        std::uint8_t byte;
        if (!take(&byte, 1)) {
            break;
        }
        // The fifth byte carries the top 4 bits and ends the number.
        if (i == 4 && (byte & 0xF0) != 0) {
            bInvalid = true;
            break;
        }
        result |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            value = result;
            return;
        }
    }
    value = 0;
}

// The first byte holds the low 6 bits of the magnitude, the sign in 0x40 and the continuation flag
// in 0x80; the rest follows as a plain variable-length number. For -100 the magnitude 100 splits
// into 36 and 1, giving E4 01.
void Packet::doSignedVarInt(std::int32_t& value) {
    if (bWriting) {
        const bool negative = value < 0;
        // The unsigned subtraction also works for -2^31, whose magnitude does not fit a signed
        // 32-bit number.
        std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        std::uint8_t first = static_cast<std::uint8_t>((magnitude & 0x3F) | (negative ? 0x40 : 0));
        magnitude >>= 6;
        if (magnitude != 0) {
            first = static_cast<std::uint8_t>(first | 0x80);
        }
        put(&first, 1);
        if (magnitude != 0) {
            doVarInt(magnitude);
        }
        return;
    }
    std::uint8_t byte;
    if (!take(&byte, 1)) {
        value = 0;
        return;
    }
    const bool negative = (byte & 0x40) != 0;
    // Five bytes can carry 6 + 4 * 7 = 34 bits, so the sum is held in 64 bits and compared with
    // the limit afterwards.
    std::uint64_t magnitude = byte & 0x3F;
    int shift = 6;
    for (int i = 1; (byte & 0x80) != 0; ++i) {
        if (i == 5 || !take(&byte, 1)) {
            bInvalid = true;
            value = 0;
            return;
        }
        magnitude |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        shift += 7;
    }
    // -2^31 is the one magnitude beyond the positive range.
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (magnitude > limit) {
        bInvalid = true;
        value = 0;
        return;
    }
    value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
}

// Shifts fix the order as lowest byte first, whatever the byte order of the machine.
void Packet::doU32(std::uint32_t& value) {
    std::uint8_t bytes[4];
    if (bWriting) {
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
        put(bytes, 4);
        return;
    }
    take(bytes, 4);
    value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void Packet::doFloat(double& value) {
    std::uint32_t bits = floatBits(static_cast<float>(value));
    doU32(bits);
    // This also runs when writing, so the sender's value is narrowed to the same float that the
    // receiver gets.
    value = bitsFloat(bits);
}

// Six bytes: the IP, then the port with its low byte first. The address is changed only when
// reading.
void Packet::doNetAddress(NetAddress& address) {
    std::uint32_t ip = address.getIP();
    doU32(ip);
    std::uint8_t port[2] = {static_cast<std::uint8_t>(address.getPort()),
                            static_cast<std::uint8_t>(address.getPort() >> 8)};
    doBytes(port, 2);
    if (!bWriting) {
        address.setIP(ip);
        address.setPort(static_cast<std::uint16_t>(port[0] | port[1] << 8));
    }
}

// Packs a float into a sign bit, 5 exponent bits and 10 fraction bits: 1.0 becomes 0x3C00. The
// fraction is cut off, not rounded. Sizes outside about 3.1e-5 to 130000 are clamped, infinities
// included, because the exponent less 112 must fit into 0 to 31. NaN and both zeros become 0.
std::uint16_t Packet::encodeHalf(float value) {
    const float smallest = bitsFloat(0x380205FFu);  // 3.1e-5
    const float largest = bitsFloat(0x47FDE800u);   // 130000
    if (std::isnan(value)) {
        return 0;
    }
    if (value > 0.0f) {
        // The smallest size encodes as 0x0010, so a tiny positive value stays distinct from code
        // 0, which stands for zero.
        if (value < smallest) value = smallest;
        if (value > largest) value = largest;
    } else if (value < 0.0f) {
        if (value < -largest) value = -largest;
        if (value > -smallest) value = -smallest;
    } else {
        return 0;
    }
    const std::uint32_t b = floatBits(value);
    return static_cast<std::uint16_t>(((((b >> 23) & 0xFF) - 112) & 31) << 10 | ((b >> 16) & 0x8000) |
                                      ((b >> 13) & 0x3FF));
}

float Packet::decodeHalf(std::uint16_t code) {
    // Without this case code 0 would decode to 2^-15, as the formula has no zero of its own.
    if (code == 0) {
        return 0.0f;
    }
    const std::uint32_t h = code;
    // Reverses the packing by adding 112 back to the exponent: 0x3C00 gives 0x3F800000, which is
    // 1.0. Exponent 31 is an ordinary value here, not infinity.
    return bitsFloat(((h & 0x8000) << 16) | (((h & 0x7C00) << 13) + 0x38000000u) | ((h & 0x3FF) << 13));
}

void Packet::doHalfFloat(float& value) {
    std::uint8_t bytes[2];
    if (bWriting) {
        const std::uint16_t code = encodeHalf(value);
        bytes[0] = static_cast<std::uint8_t>(code);
        bytes[1] = static_cast<std::uint8_t>(code >> 8);
        put(bytes, 2);
    } else {
        take(bytes, 2);
        value = decodeHalf(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
    }
}

// When writing, the caller's value is narrowed to float but not to the coarser half, so it can
// differ from what the receiver decodes.
void Packet::doHalfDouble(double& value) {
    float single = static_cast<float>(value);
    doHalfFloat(single);
    value = single;
}

void Packet::doJColor(JColor& color) {
    std::uint8_t bytes[4];
    if (bWriting) {
        const std::uint32_t number = color.getARGB();
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(number >> (8 * i));
        put(bytes, 4);
    } else {
        take(bytes, 4);
        // The number was sent lowest byte first, so the channels arrive as blue, green, red,
        // alpha.
        color.blue = bytes[0];
        color.green = bytes[1];
        color.red = bytes[2];
        color.alpha = bytes[3];
    }
}

// Writes the length, then the characters XORed with STRING_MASK; the same XOR restores them on
// reading. maxLength is checked only on reading, and a negative one leaves BUFFERSIZE as the sole
// limit.
void Packet::doJString(JString& text, std::int32_t maxLength) {
    char scratch[BUFFERSIZE];
    if (bWriting) {
        const std::size_t length = text.size();
        JOV_ASSERT(length<BUFFERSIZE);
        std::uint32_t wireLength = static_cast<std::uint32_t>(length);
        doVarInt(wireLength);
        for (std::size_t i = 0; i < length; ++i) scratch[i] = static_cast<char>(text[i] ^ STRING_MASK);
        put(scratch, static_cast<std::int32_t>(length));
        return;
    }
    std::uint32_t length = 0;
    doVarInt(length);
    // The length must be checked before take, which writes that many bytes into scratch even when
    // it fails. Keeping it below BUFFERSIZE also leaves room for the closing zero byte.
    if (length >= static_cast<std::uint32_t>(BUFFERSIZE) ||
        (maxLength >= 0 && length > static_cast<std::uint32_t>(maxLength))) {
        bInvalid = true;
    }
    if (bInvalid || !take(scratch, static_cast<std::int32_t>(length))) {
        text.clear();
        return;
    }
    for (std::uint32_t i = 0; i < length; ++i) scratch[i] = static_cast<char>(scratch[i] ^ STRING_MASK);
    scratch[length] = '\0';
    // A received string ends at its first zero byte, and a sender's markup never reaches the text layout.
    text = filterOutsideText(scratch);
}

void Packet::doSequenceHeader() {
    std::uint32_t wire = static_cast<std::uint32_t>(sequence);
    doVarInt(wire);
    sequence = static_cast<std::int32_t>(wire);
    doBool(bMoreFragments);
}

// A null pointer travels as id 0, so on reading a false result means either null or a failure, and
// bInvalid tells them apart. Reading needs a current role, whose map resolves the id.
bool Packet::doPointer2(JovBase*& object) {
    if (bWriting) {
        std::uint32_t uid = 0;
        if (object != nullptr) {
            const std::int32_t objectUID = object->objectUID;
            JOV_ASSERT(objectUID>=0);
            uid = static_cast<std::uint32_t>(objectUID);
        }
        doVarInt(uid);
        return object != nullptr;
    }
    std::uint32_t uid = 0;
    doVarInt(uid);
    object = nullptr;
    if (uid == 0 || bInvalid) {
        return false;
    }
    NetRole* const role = JovNetwork::getCurrentRole();
    if (role != nullptr && uid <= 0x7FFFFFFFu) {
        object = role->lookupObject(static_cast<std::int32_t>(uid));
    }
    // An id other than 0 that names no object makes the packet invalid instead of passing for
    // null.
    if (object == nullptr) {
        bInvalid = true;
    }
    return object != nullptr;
}

// Resources are identified by name, with an empty name for null. A resource that has no name trips
// the assertion when written, and a name that finds nothing when read makes the packet invalid.
void Packet::doResourcePointer2(JovBase*& object) {
    ResourceManager* const resources = theJov->resourceManager;
    if (bWriting) {
        JString s;
        if (object != nullptr) {
            if (resources != nullptr) s = resources->findName(object);
            JOV_ASSERT(s!="");
        }
        doJString(s, -1);
        return;
    }
    JString key;
    doJString(key, -1);
    object = nullptr;
    if (key.empty() || bInvalid) {
        return;
    }
    if (resources != nullptr) {
        object = resources->find(key, false);
    }
    if (object == nullptr) {
        bInvalid = true;
    }
}

// Sends the class's hash in a PACKET_DEBUG packet and its array index otherwise. Both sides must
// use the same flag, and the index only fits if their class arrays agree.
void Packet::doClassID(RuntimeClass*& runtimeClass) {
    RuntimeClassManager* const manager = RuntimeClassManager::getInstance();
    if (bWriting) {
        JOV_ASSERT_TEXT(runtimeClass != nullptr, "*_class!=NULL");
        if (flags & PACKET_DEBUG) {
            std::uint32_t hash = runtimeClass->hash;
            doU32(hash);
        } else {
            // The index is a position in the class array built at start-up.
            JOV_ASSERT(runtimeClass->index>=0);
            std::uint32_t index = static_cast<std::uint32_t>(runtimeClass->index);
            doVarInt(index);
        }
        return;
    }
    runtimeClass = nullptr;
    if (flags & PACKET_DEBUG) {
        std::uint32_t hash = 0;
        doU32(hash);
        if (!bInvalid) runtimeClass = manager->findByHash(hash);
    } else {
        std::uint32_t index = 0;
        doVarInt(index);
        if (!bInvalid && index < manager->classArray.size()) runtimeClass = manager->classArray[index];
    }
    if (runtimeClass == nullptr) {
        bInvalid = true;
    }
}

void Packet::doV3(V3& v) {
    doHalfFloat(v.x);
    doHalfFloat(v.y);
    doHalfFloat(v.z);
}

// Four bytes instead of six: z is not sent, and the reader sets it to 0.
void Packet::doV3XY(V3& v) {
    doHalfFloat(v.x);
    doHalfFloat(v.y);
    if (!bWriting) v.z = 0.0f;
}

// The direction is copied along with the origin, so a part cut from a packet being read is itself
// ready to read. Validity and cursor are not copied.
void Packet::copySourceFieldsTo(Packet& other) const {
    other.bWriting = bWriting;
    other.sourceNode = sourceNode;
    other.sourceAddress = sourceAddress;
    other.timeStamp = timeStamp;
    other.sequence = sequence;
    other.bMoreFragments = bMoreFragments;
}

// Cuts the next n bytes off into a packet of their own, which the caller owns. The result is never
// null: if n does not fit, it is empty and both packets are invalid.
Packet* Packet::readPacket(std::int32_t n) {
    const bool fits = !bInvalid && n >= 0 && n <= getRemaining();
    auto* part = new Packet(flags, fits ? n : 0);
    copySourceFieldsTo(*part);
    if (!fits) {
        bInvalid = true;
        part->bInvalid = true;
        part->size = 0;
        return part;
    }
    if (n > 0) {
        std::memcpy(part->buffer.get(), cursor, static_cast<std::size_t>(n));
        cursor += n;
    }
    return part;
}

// A negative length means everything from offset on, and a length that is too long is cut: with
// 100 bytes of data, offset 80 and length 50 become 80 and 20. An offset outside the data gives an
// empty range.
void Packet::clampToData(std::int32_t& offset, std::int32_t& length) const {
    const std::int32_t data = getDataLength();
    if (offset < 0 || offset > data) {
        offset = 0;
        length = 0;
        return;
    }
    if (length < 0 || length > data - offset) length = data - offset;
}

// Builds a new packet from all of this packet's data followed by a slice of source, so this one
// can serve as the header of each piece. Flags and origin come from here, not from source, and the
// caller owns the result.
Packet* Packet::getFragment(const Packet* source, std::int32_t offset, std::int32_t length) const {
    source->clampToData(offset, length);
    const std::int32_t own = getDataLength();
    auto* fragment = new Packet(flags, own + length);
    copySourceFieldsTo(*fragment);
    if (own > 0) std::memcpy(fragment->buffer.get(), buffer.get(), static_cast<std::size_t>(own));
    if (length > 0) {
        std::memcpy(fragment->buffer.get() + own, source->buffer.get() + offset, static_cast<std::size_t>(length));
    }
    // The cursor goes behind the copied bytes because, for a packet being written, it defines the
    // data length and the place of the next write.
    fragment->cursor = fragment->buffer.get() + own + length;
    return fragment;
}

void Packet::appendTo(Packet* target) const {
    // An empty target is restarted for writing and takes over this packet's origin; later appends
    // only add bytes. The data is copied from the buffer's start, wherever this packet's cursor
    // stands.
    if (target->getDataLength() == 0) {
        copySourceFieldsTo(*target);
        target->bWriting = true;
        target->size = target->capacity;
        target->cursor = target->buffer.get();
    }
    target->put(buffer.get(), getDataLength());
}

// The range is clamped first, so it cannot run past the data; an empty range yields 0.
std::uint32_t Packet::calcCRC(std::int32_t offset, std::int32_t length) const {
    clampToData(offset, length);
    return length > 0 ? calcCRC32(buffer.get() + offset, length) : 0u;
}
