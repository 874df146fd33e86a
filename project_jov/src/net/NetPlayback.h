#pragma once
// Plays a recording back with its timing: the first record is due when the
// header has been read, every later one at its recorded time shifted by the
// same offset. Holding F11 makes the record just scheduled due at once. A
// file that does not open, belongs to another application or version, ends
// early or holds a record longer than any message is finished: it delivers
// nothing more.
#include <cstdint>
#include <memory>

#include "FileStream.h"
#include "JString.h"
#include "JovBase.h"

class Packet;

class NetPlayback : public JovBase {
public:
    // No message of the role is longer; a longer record is damage.
    static constexpr std::uint32_t MAX_RECORD = 1u << 20;

    explicit NetPlayback(const JString& fileName);

    // Checks the header, hands out the recorded host id and arms the clock.
    // False when the file is not a recording of this application.
    bool playbackHeader(std::uint32_t* hostUID);
    // The next record's message when it is due (owned by the caller), else null.
    Packet* getNextPacket();

    bool bFinished = true;
    std::unique_ptr<FileStream> stream;
    double nextTime = 0.0;
    double timeOffset = 0.0;

private:
    // Exactly n bytes, or false.
    bool readExactly(void* data, std::int32_t n);
    // The next record's time, little-endian; false at the end of the file.
    bool readTime(double& time);
};
