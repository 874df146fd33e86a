// What the score upload sends of the record: every byte of the random fill
// cleared, every setting and score byte as the record holds it, signatures
// that held still holding, and the record itself untouched.
#include "ScoreUploadRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "TestEngine.h"

namespace {

class ScoreUploadRecord : public TestEngine {};

// Offset ranges the fill alone writes in a record made by setDefaults with
// ten default entries (names empty, texts as the defaults leave them).
std::set<std::size_t> fillOffsets() {
    std::set<std::size_t> offsets;
    auto range = [&](std::size_t from, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) offsets.insert(from + i);
    };
    range(0x000 + 8, 24);  // "Dodazed" and its zero
    range(0x020 + 5, 11);  // "2.80" and its zero
    range(0x056, 2);
    range(0x2A5, 3);
    range(0x2AE, 2);
    range(0x2B4 + 1, 31);  // the empty text
    range(0x2D5, 3);
    range(0x33C, 4);
    range(0x34D, 19);
    for (std::size_t entry = 0; entry < 10; ++entry) {
        const std::size_t at = 0x058 + 56 * entry;
        range(at + 16 + 1, 15);  // the empty name
        range(at + 44, 4);
    }
    return offsets;
}

TEST_F(ScoreUploadRecord, FillBytesAreZeroAndEveryOtherByteIsTheRecords) {
    Config config;
    config.setDefaults();
    // Make sure the fill is not zero to begin with.
    Config::Record filled = config.toRecord();
    for (std::size_t offset : fillOffsets()) filled[offset] = 0xA5;
    config.fromRecord(filled);

    const Config::Record before = config.toRecord();
    const Config::Record sent = scoreUploadRecord(config);
    ASSERT_EQ(sent.size(), 864u);
    const std::set<std::size_t> fill = fillOffsets();
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (fill.count(i) != 0) {
            EXPECT_EQ(sent[i], 0) << "fill byte at 0x" << std::hex << i;
        } else {
            EXPECT_EQ(sent[i], before[i]) << "record byte at 0x" << std::hex << i;
        }
    }
    EXPECT_EQ(config.toRecord(), before) << "the record itself is untouched";
}

TEST_F(ScoreUploadRecord, SignaturesThatHeldStillHoldAndOthersAreSentAsTheyAre) {
    Config config;
    config.setDefaults();
    const int signedPlace = config.insertHighScore("Ada", 300000, 40, 1, true);
    const int unsignedPlace = config.insertHighScore("Bob", 200000, 20, 0, false);
    const int forgedPlace = config.insertHighScore("Eve", 150000, 15, 0, true);
    ASSERT_EQ(signedPlace, 0);
    std::memset(config.highScores[signedPlace].filler, 0x5A, 4);
    config.highScores[signedPlace].digest = config.highScores[signedPlace].signature(Config::HIGH_SCORE_SEED);
    // A score raised after signing: its signature no longer holds.
    config.highScores[forgedPlace].score = 999999;

    const Config::Record sent = scoreUploadRecord(config);
    auto entryAt = [&](int place) {
        HighScoreEntry entry{};
        const unsigned char* bytes = sent.data() + 0x058 + 56 * place;
        std::memcpy(entry.digest.bytes, bytes, 16);
        std::memcpy(entry.playerName, bytes + 16, 16);
        std::memcpy(&entry.score, bytes + 32, 4);
        std::memcpy(&entry.wave, bytes + 36, 4);
        std::memcpy(&entry.difficulty, bytes + 40, 4);
        std::memcpy(entry.filler, bytes + 44, 4);
        std::memcpy(&entry.date.seconds, bytes + 48, 8);
        return entry;
    };
    const HighScoreEntry ada = entryAt(signedPlace);
    EXPECT_EQ(ada.filler[0], 0);
    EXPECT_EQ(ada.digest, ada.signature(Config::HIGH_SCORE_SEED)) << "the server can check it";
    EXPECT_EQ(entryAt(unsignedPlace).digest, config.highScores[unsignedPlace].digest);
    const HighScoreEntry eve = entryAt(forgedPlace);
    EXPECT_EQ(eve.digest, config.highScores[forgedPlace].digest) << "a broken signature is not mended";
    EXPECT_NE(eve.digest, eve.signature(Config::HIGH_SCORE_SEED));
}

}  // namespace
