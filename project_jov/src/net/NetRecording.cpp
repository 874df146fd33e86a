/*
 * Writes the layout that NetPlayback reads back, so a change to a field's order or width has to be
 * made on both sides. recordHeader goes first, then recordPacket once per message.
 */
#include "NetRecording.h"

#include <cstring>

#include "GameInfo.h"
#include "Packet.h"

namespace {

void writeLittleEndian(FileStream& stream, std::uint64_t value, int bytes) {
    std::uint8_t out[8];
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    stream.write(out, bytes);
}

// Cuts the text to size - 1 bytes, so at least one zero always ends it. The buffer is as long as
// the name field, so size must not exceed NAME_FIELD.
void writeField(FileStream& stream, const char* text, int size) {
    char field[NetRecording::NAME_FIELD] = {};
    std::strncpy(field, text, static_cast<std::size_t>(size - 1));
    stream.write(field, size);
}

}  // namespace

NetRecording::NetRecording(const JString& fileName)
    : stream(std::make_unique<FileStream>(fileName, FileStream::FILE_WRITE)) {
    if (!stream->bOk) stream.reset();
}

void NetRecording::recordHeader(std::uint32_t hostUID) {
    if (!stream) return;
    writeField(*stream, GAME_NAME, NAME_FIELD);
    writeField(*stream, GAME_VERSION, VERSION_FIELD);
    writeLittleEndian(*stream, hostUID, 4);
}

void NetRecording::recordPacket(const Packet& packet) {
    if (!stream) return;
    std::uint64_t time;
    // Copies the bits of the double, so the stamp comes back exactly.
    std::memcpy(&time, &packet.timeStamp, sizeof time);
    writeLittleEndian(*stream, time, 8);
    const std::int32_t length = packet.getDataLength();
    writeLittleEndian(*stream, static_cast<std::uint32_t>(length), 4);
    stream->write(packet.getData(), length);
}
