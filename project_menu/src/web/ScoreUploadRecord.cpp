#include "ScoreUploadRecord.h"

#include <cstring>

namespace {

struct Span {
    std::size_t offset;
    std::size_t size;
};

// The filler fields at their offsets in the record.
constexpr Span FILLERS[] = {{0x056, 2}, {0x2A5, 3}, {0x2AE, 2}, {0x2D5, 3}, {0x33C, 4}, {0x34D, 19}};
// The texts whose bytes after the terminator are fill.
constexpr Span TEXTS[] = {{0x000, 32}, {0x020, 16}, {0x2B4, 32}};
constexpr std::size_t ENTRIES_AT = 0x058;

void clearTextTail(char* text, std::size_t size) {
    const std::size_t length = strnlen(text, size);
    if (length < size) std::memset(text + length, 0, size - length);
}

bool isSigned(const MD5Digest& digest) {
    MD5Digest unsignedMark;
    unsignedMark.bytes[0] = 1;
    return !(digest == MD5Digest()) && !(digest == unsignedMark);
}

}  // namespace

Config::Record scoreUploadRecord(const Config& config) {
    Config::Record record = config.toRecord();
    for (const Span& filler : FILLERS) std::memset(record.data() + filler.offset, 0, filler.size);
    for (const Span& text : TEXTS) {
        char* bytes = reinterpret_cast<char*>(record.data() + text.offset);
        clearTextTail(bytes, text.size);
    }
    for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) {
        HighScoreEntry entry = config.highScores[i];
        const bool bSignatureHeld = isSigned(entry.digest) && entry.digest == entry.signature(Config::HIGH_SCORE_SEED);
        std::memset(entry.filler, 0, sizeof entry.filler);
        clearTextTail(entry.playerName, sizeof entry.playerName);
        if (bSignatureHeld) entry.digest = entry.signature(Config::HIGH_SCORE_SEED);
        const HighScoreEntry::Record bytes = entry.toRecord();
        std::memcpy(record.data() + ENTRIES_AT + std::size_t(i) * HighScoreEntry::RECORD_SIZE, bytes.data(), bytes.size());
    }
    return record;
}
