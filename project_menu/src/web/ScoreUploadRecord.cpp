/*
 * Builds the record to upload from a fresh toRecord() and overwrites each entry in it with a
 * cleaned copy, leaving config unchanged.
 */
#include "ScoreUploadRecord.h"

#include <cstring>

namespace {

constexpr std::size_t ENTRIES_AT = 0x058;

bool isSigned(const MD5Digest& digest) {
    MD5Digest unsignedMark;
    unsignedMark.bytes[0] = 1;
    return !(digest == MD5Digest()) && !(digest == unsignedMark);
}

}  // namespace

Config::Record scoreUploadRecord(const Config& config) {
    Config::Record record = config.toRecord();
    for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) {
        HighScoreEntry entry = config.highScores[i];
        const std::size_t length = strnlen(entry.playerName, sizeof entry.playerName);
        // A name that fills its field has no terminator and so no tail to clear.
        if (length == sizeof entry.playerName) continue;
        // Checked before the memset, because clearing the tail changes the bytes that were signed.
        const bool bSignatureHeld = isSigned(entry.digest) && entry.digest == entry.signature(Config::HIGH_SCORE_SEED);
        std::memset(entry.playerName + length, 0, sizeof entry.playerName - length);
        if (bSignatureHeld) entry.digest = entry.signature(Config::HIGH_SCORE_SEED);
        const HighScoreEntry::Record bytes = entry.toRecord();
        // Entry 0 goes to offset 88, each further one RECORD_SIZE later.
        std::memcpy(record.data() + ENTRIES_AT + std::size_t(i) * HighScoreEntry::RECORD_SIZE, bytes.data(),
                    bytes.size());
    }
    return record;
}
