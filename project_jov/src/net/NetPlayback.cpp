/*
 * Reads a recording one record at a time: time stamp, length, bytes. playbackHeader has to come
 * first, because bFinished starts out true and it is what clears it. Each delivery ends by reading
 * the time stamp of the following record, so between calls the stream stands at the length of the
 * record that nextTime belongs to.
 */
#include "NetPlayback.h"

#include <cstring>

#include "GameInfo.h"
#include "InputSource.h"
#include "JovNetwork.h"
#include "KeyCodes.h"
#include "NetRecording.h"
#include "Packet.h"

NetPlayback::NetPlayback(const JString& fileName)
    : stream(std::make_unique<FileStream>(fileName, FileStream::FILE_READ)) {
    // A null stream marks a file that did not open; both public methods test for it before they
    // read.
    if (!stream->bOk) stream.reset();
}

bool NetPlayback::readExactly(void* data, std::int32_t n) { return stream->read(data, n) == n; }

bool NetPlayback::readTime(double& time) {
    std::uint8_t bytes[8];
    if (!readExactly(bytes, 8)) return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    std::memcpy(&time, &bits, sizeof time);
    return true;
}

bool NetPlayback::playbackHeader(std::uint32_t* hostUID) {
    if (!stream) return false;
    // One byte more than the field, left zero, so a name that fills its field still ends.
    char name[NetRecording::NAME_FIELD + 1] = {};
    char version[NetRecording::VERSION_FIELD + 1] = {};
    std::uint8_t uid[4];
    if (!readExactly(name, NetRecording::NAME_FIELD) || !readExactly(version, NetRecording::VERSION_FIELD) ||
        JString(name) != GAME_NAME || JString(version) != GAME_VERSION || !readExactly(uid, 4)) {
        return false;
    }
    *hostUID = static_cast<std::uint32_t>(uid[0] | uid[1] << 8 | uid[2] << 16) | static_cast<std::uint32_t>(uid[3])
                                                                                     << 24;
    // A file that ends after its header is accepted, but bFinished stays true and nothing is
    // played.
    if (readTime(nextTime)) {
        bFinished = false;
        const double now = JovNetwork::getTime();
        // With a first stamp of 100 and a clock at 5 the offset is -95, so a record stamped 100.5
        // is due at 5.5.
        timeOffset = now - nextTime;
        nextTime = now;
    }
    return true;
}

Packet* NetPlayback::getNextPacket() {
    const double now = JovNetwork::getTime();
    if (!stream || bFinished || nextTime > now) {
        return nullptr;
    }
    std::uint8_t bytes[4] = {};
    const bool haveLength = readExactly(bytes, 4);
    // Kept unsigned, so a length of 0x80000000 or more fails the bounds below instead of turning
    // negative.
    const std::uint32_t length = static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
                                 static_cast<std::uint32_t>(bytes[3]) << 24;
    // A damaged or cut file ends the playback instead of leaving it waiting.
    if (!haveLength || length > MAX_RECORD || length > static_cast<std::uint32_t>(stream->size)) {
        bFinished = true;
        return nullptr;
    }
    auto* packet = new Packet(PACKET_NETWORK, static_cast<std::int32_t>(length));
    if (!readExactly(packet->buffer.get(), static_cast<std::int32_t>(length))) {
        delete packet;
        bFinished = true;
        return nullptr;
    }
    packet->cursor = packet->buffer.get() + length;
    packet->rewindToRead();
    packet->timeStamp = nextTime;
    double recorded = 0.0;
    // No further time stamp means this was the last record; it is still delivered.
    if (!readTime(recorded)) {
        bFinished = true;
        return packet;
    }
    nextTime = recorded + timeOffset;
    const InputSource* input = InputSource::get();
    if (input != nullptr && input->isKeyDown(DIK_F11)) {
        // The skipped wait comes off the offset too, so later records keep their spacing: due at 8
        // with the clock at 6, all that follow move 2 seconds earlier.
        timeOffset -= nextTime - now;
        nextTime = now;
    }
    return packet;
}
