// What the score upload sends of the record: the record's bytes as they lie
// in memory, except the leftovers of old names behind each name's
// terminator; signatures that held still hold, and the record itself is
// untouched.
#include "ScoreUploadRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "TestEngine.h"

namespace {

class ScoreUploadRecord : public TestEngine {};

// Written out here apart from the record's own code, so a shifted layout makes the tests fail. Ten
// entries of 56 bytes from 88 end at 648, inside the record's 864 bytes.
constexpr std::size_t ENTRIES_AT = 0x058;
// Digest 16, name 16, score, wave, difficulty and filler 4 each, date 8: 56 bytes in all.
constexpr std::size_t ENTRY_SIZE = 56;
constexpr std::size_t NAME_AT = 16;

// Compares raw bytes, so text behind a name's terminator is found too, which a C string comparison
// would miss.
bool holds(const Config::Record& record, const std::string& text) {
    return std::search(record.begin(), record.end(), text.begin(), text.end()) != record.end();
}

// Copies field by field from fixed offsets, so the result does not depend on how the compiler lays
// out the struct. Place 1 starts at 88 + 56 = 144. The place must be 0 to 9; it is not checked.
HighScoreEntry entryAt(const Config::Record& record, int place) {
    HighScoreEntry entry{};
    const unsigned char* bytes = record.data() + ENTRIES_AT + ENTRY_SIZE * std::size_t(place);
    std::memcpy(entry.digest.bytes, bytes, 16);
    std::memcpy(entry.playerName, bytes + 16, 16);
    std::memcpy(&entry.score, bytes + 32, 4);
    std::memcpy(&entry.wave, bytes + 36, 4);
    std::memcpy(&entry.difficulty, bytes + 40, 4);
    std::memcpy(entry.filler, bytes + 44, 4);
    std::memcpy(&entry.date.seconds, bytes + 48, 8);
    return entry;
}

// A table of ten long names that the player then changes: the record keeps
// the old names behind the new terminators, the upload must not.
TEST_F(ScoreUploadRecord, NamesThePlayerNoLongerHasAreNotSent) {
    struct Row {
        const char* name;
        void (*change)(Config&);
    } rows[] = {
        {"table reset", [](Config& c) { c.resetHighScores(); }},
        {"last place taken by a short name", [](Config& c) { c.insertHighScore("Al", 500001, 1, 0, false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Config config;
        config.setDefaults();
        // Scores rise from 500000 to 500018 in steps of two, so Maximilian0 ends up last. The
        // 500001 of the second row beats only that entry and is written over its name, leaving
        // "Al", a terminator and "imilian0". Even values of i are signed, odd ones are not.
        for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) {
            config.insertHighScore(("Maximilian" + std::to_string(i)).c_str(), 500000 + 2 * i, 20, 0, i % 2 == 0);
        }
        row.change(config);
        const Config::Record before = config.toRecord();
        ASSERT_TRUE(holds(before, "imilian0")) << "the fixture leaves old names in the tails";

        const Config::Record sent = scoreUploadRecord(config);
        ASSERT_EQ(sent.size(), 864u);
        EXPECT_FALSE(holds(sent, "imilian0"));
        for (std::size_t i = 0; i < sent.size(); ++i) {
            // For bytes before the table the subtraction on the next line wraps round and inEntry
            // means nothing, so the later tests must include inEntries.
            const bool inEntries = i >= ENTRIES_AT && i < ENTRIES_AT + 10 * ENTRY_SIZE;
            const std::size_t inEntry = (i - ENTRIES_AT) % ENTRY_SIZE;
            const bool inName = inEntries && inEntry >= NAME_AT && inEntry < NAME_AT + 16;
            // Digests are left out of the comparison because a signature that held is made anew
            // over the cleared name; the next test covers them.
            const bool inDigest = inEntries && inEntry < 16;
            if (!inName && !inDigest) {
                EXPECT_EQ(sent[i], before[i]) << "byte at 0x" << std::hex << i;
            }
        }
        for (int place = 0; place < Config::HIGH_SCORE_COUNT; ++place) {
            const HighScoreEntry entry = entryAt(sent, place);
            // Bounded to 16 because a name that fills its field has no terminator. For "Al" the
            // length is 2 and the other 14 bytes must be zero.
            const std::size_t length = strnlen(entry.playerName, 16);
            EXPECT_EQ(std::string(entry.playerName, length), std::string(config.highScores[place].playerName)) << place;
            EXPECT_EQ(std::string(entry.playerName + length, 16 - length), std::string(16 - length, '\0')) << place;
        }
        EXPECT_EQ(config.toRecord(), before) << "the record itself is untouched";
    }
}

TEST_F(ScoreUploadRecord, SignaturesThatHeldStillHoldAndOthersAreSentAsTheyAre) {
    Config config;
    config.setDefaults();
    config.insertHighScore("Maximilian", 300000, 30, 1, true);
    // Written over the longer name's bytes, and signed over them.
    const int signedPlace = config.insertHighScore("Ada", 400000, 40, 1, true);
    // This score and the next are lower than those already inserted by the test, so the places
    // returned earlier stay valid.
    const int unsignedPlace = config.insertHighScore("Bob", 200000, 20, 0, false);
    const int forgedPlace = config.insertHighScore("Eve", 150000, 15, 0, true);
    ASSERT_EQ(signedPlace, 0);
    // "Ada" and its terminator cover four bytes, so index 4 still holds the "m" of Maximilian.
    ASSERT_NE(config.highScores[signedPlace].playerName[4], 0) << "the fixture leaves a tail";
    // A score raised after signing: its signature no longer holds.
    config.highScores[forgedPlace].score = 999999;

    const Config::Record sent = scoreUploadRecord(config);
    const HighScoreEntry ada = entryAt(sent, signedPlace);
    EXPECT_EQ(ada.playerName[4], 0);
    EXPECT_EQ(std::memcmp(ada.filler, config.highScores[signedPlace].filler, 4), 0) << "filler sent as it lies";
    // The signature is computed from the entry as sent, with its cleared name. It can match only
    // if the digest was renewed after the clearing.
    EXPECT_EQ(ada.digest, ada.signature(Config::HIGH_SCORE_SEED)) << "the server can check it";
    EXPECT_EQ(entryAt(sent, unsignedPlace).digest, config.highScores[unsignedPlace].digest);
    const HighScoreEntry eve = entryAt(sent, forgedPlace);
    // Two checks are needed: the digest is the stored one, and it still does not fit the raised
    // score. Renewing it would turn a changed score into one that looks signed.
    EXPECT_EQ(eve.digest, config.highScores[forgedPlace].digest) << "a broken signature is not mended";
    EXPECT_NE(eve.digest, eve.signature(Config::HIGH_SCORE_SEED));
}

}  // namespace
