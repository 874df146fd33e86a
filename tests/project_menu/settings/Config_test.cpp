// The settings and high-score record: its bytes on disk, its defaults, the
// files it refuses, the score table, the values a sealed file must not bring
// in, and saves that are killed or fail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Config.h"
#include "FileAccessOverride.h"
#include "FileManager.h"
#include "GameInfo.h"
#include "KeyCodes.h"
#include "Platform.h"
#include "SealedFileBytes.h"
#include "TestEngine.h"

using ::testing::HasSubstr;

namespace {

// Checks how a Config gets its values from the sealed file Dodazed.hst, what it writes back, and
// how its high-score table takes entries. Constructing a Config loads the file or falls back to
// the defaults, and its destructor saves, so the tests use inner scopes to decide when the file is
// written. Most compare whole records as byte strings, so that changes in bytes outside the named
// fields show up too. Tests that plant a faulty file do it after the earlier Config has gone, or
// its destructor would write over it.
std::string bytesOf(const Config& config) {
    const Config::Record record = config.toRecord();
    return std::string(record.begin(), record.end());
}

// The length is checked first because the copy goes into an array of fixed size. A failed ASSERT
// leaves only this helper, and the record then stays as it was.
void setBytes(Config& config, const std::string& bytes) {
    ASSERT_EQ(bytes.size(), Config::RECORD_SIZE);
    Config::Record record;
    std::copy(bytes.begin(), bytes.end(), record.begin());
    config.fromRecord(record);
}

// Stores the low byte first, as the record does: 241 becomes F1 00 00 00. The cast to unsigned
// turns -1 into FF FF FF FF before the shifts.
void putInt32(std::string& record, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i) record[offset + i] = char(std::uint32_t(value) >> (8 * i));
}

// Each test works on the record file in the test engine's portable folder. The helpers remove that
// file, seal chosen bytes into it, or load it as a new program start would.
class ConfigTest : public TestEngine {
protected:
    std::string hstPath() const { return folders.portableFolder() + "Dodazed.hst"; }
    // The next record starts as on a first start (every record saves when it goes).
    void forgetFile() const { std::remove(hstPath().c_str()); }

    // Seals the bytes as the program's own writer would, under the given version.
    static bool seal(const std::string& record, const char* version = GAME_VERSION) {
        // The length is taken from the string, so a test can seal a record that is too short or
        // too long and still have a seal that fits it.
        return FileManager::saveSealedFile(getAppDataPath(true), "Dodazed.hst", version, record.data(),
                                           std::uint32_t(record.size()));
    }

    // The record as a new start reads it.
    static std::string loadedBytes() {
        // The bytes are copied out before the local Config goes; its destructor then saves once
        // more, so the file is written by this call as well.
        Config config;
        return bytesOf(config);
    }
};

// Everything setDefaults writes but the names and the table.
void expectDefaultSettings(const Config& c) {
    // Exactly two characters are taken, with no terminating zero expected after them.
    EXPECT_EQ(std::string(c.countryCode, 2), "--");
    EXPECT_EQ(c.detailLevel, 1);
    EXPECT_EQ(c.resolution, 1);
    EXPECT_EQ(c.updateRate, 25);
    EXPECT_TRUE(c.bFullScreen);
    EXPECT_TRUE(c.bBilinearFilter);
    EXPECT_FALSE(c.bUseVSync);
    EXPECT_FALSE(c.bShowFps);
    EXPECT_EQ(c.audioQuality, 1);
    EXPECT_EQ(c.soundVolume, 24);
    EXPECT_EQ(c.musicVolume, 15);
    EXPECT_TRUE(c.bInGameMusic);
    EXPECT_EQ(c.mouseSpeed, 2);
    EXPECT_FALSE(c.bAllowCheats);
    EXPECT_TRUE(c.bSharedLives);
    EXPECT_EQ(c.difficulty, 0);
    EXPECT_EQ(c.unusedText[0], 0);
    EXPECT_FALSE(c.bNetworkConfigured);
    // Byte 1 is the address family and the other 15 bytes are zero. The address starts at 0x2D8 in
    // the record, which puts the family at 0x2D9.
    const std::uint8_t emptyAddress[16] = {0, 2};
    EXPECT_EQ(std::memcmp(c.netAddress.getBytes(), emptyAddress, 16), 0);
    EXPECT_THAT(c.unusedInts, ::testing::ElementsAre(0, 2, 2, 0));
    EXPECT_EQ(c.country, 0);
    EXPECT_EQ(c.countryVector.x, 0.0f);
    EXPECT_EQ(c.countryVector.y, 0.0f);
    EXPECT_EQ(c.countryVector.z, -1.0f);
    // Two keys per action lie side by side: left and A, right and D, up and W, and so on.
    EXPECT_THAT(c.keyCodes, ::testing::ElementsAre(DIK_LEFT, DIK_A, DIK_RIGHT, DIK_D, DIK_UP, DIK_W, DIK_DOWN, DIK_X,
                                                   DIK_SPACE, DIK_LSHIFT, DIK_RETURN, DIK_LCONTROL));
    EXPECT_EQ(c.extraKey, DIK_T);
    EXPECT_TRUE(c.bNoCurrentProfile);
}

// notBefore must be taken before the Config is built or its table reset; each entry's date then
// has to lie between that moment and now.
void expectDefaultTable(const Config& c, std::int64_t notBefore) {
    for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) {
        const HighScoreEntry& e = c.highScores[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.digest, MD5Digest());
        // Only the first byte is looked at, since a default entry has an empty name but may keep
        // old bytes behind the zero.
        EXPECT_EQ(e.playerName[0], 0);
        // Scores fall from 100000 in entry 0 to 10000 in entry 9, and waves from 10 to 1.
        EXPECT_EQ(e.score, 100000 - 10000 * i);
        EXPECT_EQ(e.wave, 10 - i);
        EXPECT_EQ(e.difficulty, 0);
        EXPECT_GE(e.date.seconds, notBefore);
        EXPECT_LE(e.date.seconds, std::int64_t(std::time(nullptr)));
    }
}

TEST_F(ConfigTest, FirstStartGivesTheDefaultsAndARecordId) {
    const std::int64_t before = std::time(nullptr);
    Config config;
    EXPECT_STREQ(config.gameName, "Dodazed");
    EXPECT_STREQ(config.gameVersion, "2.80");
    expectDefaultSettings(config);
    expectDefaultTable(config, before);
    EXPECT_NE(config.recordId, 0u);
    // The index is twice the action plus the key's number within the pair. (0x32C - 0x308) / 4 =
    // 9, the second key of fire, which is left shift by default.
    EXPECT_EQ(Config::keyIndex(1, Config::ACTION_FIRE), (0x32C - 0x308) / 4);
    EXPECT_FALSE(testsupport::fileExists(hstPath())) << "only the destructor writes the file";
}

// The fill is 216 words of 32 rand() bits each, first bit most significant,
// written low byte first; the recordId of a first start is the next word.
TEST_F(ConfigTest, BytesNoDefaultWritesKeepTheRandomFill) {
    std::srand(2024);
    std::string fill;
    std::uint32_t nextWord = 0;
    // Runs 217 times: words 0 to 215 give the 864 bytes of the fill, and word 216 is kept only as
    // the expected recordId.
    for (int k = 0; k <= 216; ++k) {
        std::uint32_t word = 0;
        for (int bit = 0; bit < 32; ++bit) word = word * 2u + std::uint32_t(std::rand() % 2);
        for (int i = 0; i < 4 && k < 216; ++i) fill += char(word >> (8 * i));
        nextWord = word;
    }
    // The same seed again makes the constructor draw the very sequence that was just replayed; any
    // other rand() call before it would shift all the bits.
    std::srand(2024);
    Config config;
    const std::string record = bytesOf(config);
    struct Range {
        std::size_t offset, size;
    };
    // These are the gaps the defaults leave. The game name's field has 32 bytes, of which
    // "Dodazed" and its zero take 8, so 24 stay random from 0x008. In a score entry of 56 bytes
    // the name starts at 16, so an empty name leaves 15 bytes from 17 on, and the filler is at 44.
    for (const Range r : {Range{0x008, 24}, Range{0x025, 11}, Range{0x030, 32}, Range{0x056, 2}, Range{0x2A5, 3},
                          Range{0x2AE, 2}, Range{0x2B5, 31}, Range{0x2D5, 3}, Range{0x33C, 16}, Range{0x34D, 19},
                          Range{0x058 + 17, 15}, Range{0x058 + 44, 4}, Range{0x058 + 9 * 56 + 44, 4}}) {
        EXPECT_EQ(record.substr(r.offset, r.size), fill.substr(r.offset, r.size)) << "offset " << r.offset;
    }
    EXPECT_EQ(config.recordId, nextWord);
}

TEST_F(ConfigTest, TheSavedFileHoldsTheRecordAtItsFixedOffsets) {
    std::string inMemory;
    {
        Config config;
        config.resolution = 3;
        config.keyCodes[Config::keyIndex(0, Config::ACTION_UP)] = DIK_I;
        // Taken while the Config still lives; the file itself is written when this scope ends.
        inMemory = bytesOf(config);
    }
    const sealedfile::Contents file = sealedfile::read(hstPath());
    EXPECT_EQ(file.id, "Dodazed");
    EXPECT_EQ(file.version, "2.80");
    EXPECT_EQ(file.storedSize, 864u);
    ASSERT_EQ(file.record, inMemory) << "the file holds the record exactly as it stands in memory";

    const std::string& r = file.record;
    // A length of 8 includes the terminating zero, which a plain string literal would leave out of
    // the comparison.
    EXPECT_EQ(r.substr(0x000, 8), std::string("Dodazed", 8));
    EXPECT_EQ(r.substr(0x020, 5), std::string("2.80", 5));
    EXPECT_EQ(r.substr(0x054, 2), "--");
    // The table starts at 0x058 with 56 bytes per entry: score at 32 and wave at 36 within each,
    // so entry 9 starts 504 bytes in.
    EXPECT_EQ(sealedfile::int32At(r, 0x058 + 32), 100000);      // first entry's score
    EXPECT_EQ(sealedfile::int32At(r, 0x058 + 9 * 56 + 36), 1);  // last entry's wave
    EXPECT_EQ(sealedfile::int32At(r, 0x28C), 3);
    EXPECT_EQ(sealedfile::int32At(r, 0x290), 25);
    // Four one-byte flags in a row: full screen and bilinear filter on, vertical sync and frame
    // rate display off.
    EXPECT_EQ(r.substr(0x294, 4), std::string("\x01\x01\x00\x00", 4));
    EXPECT_EQ(sealedfile::int32At(r, 0x2A0), 15);
    EXPECT_EQ(r[0x2D9], 2);  // the empty address's family
    EXPECT_EQ(sealedfile::int32At(r, 0x2EC), 2);
    // The z part of countryVector, -1.0f, is BF800000 as a 32-bit float and is stored low byte
    // first.
    EXPECT_EQ(r.substr(0x304, 4), std::string("\x00\x00\x80\xBF", 4));
    // ACTION_UP's first key has index 4, so it lies at 0x308 + 4 * 4 = 0x318.
    EXPECT_EQ(sealedfile::int32At(r, 0x318), DIK_I);
    EXPECT_EQ(sealedfile::int32At(r, 0x32C), DIK_LSHIFT);
    EXPECT_EQ(sealedfile::int32At(r, 0x338), DIK_T);
    EXPECT_EQ(r[0x34C], 1);
}

TEST_F(ConfigTest, ARecordReadsBackWholeWithItsRecordIdAndFill) {
    std::string saved;
    {
        Config config;
        config.soundVolume = 3;
        config.bShowFps = true;
        config.insertHighScore("Ann", 123456, 17, 1, true);
        saved = bytesOf(config);
    }
    // Equal bytes mean that loading keeps the recordId and the random fill from the file instead
    // of drawing new ones.
    EXPECT_EQ(loadedBytes(), saved);
}

TEST_F(ConfigTest, TheRecordFileLivesInTheHomeFolderWithoutAPortablePath) {
    testsupport::TempDir home;
    testsupport::ScopedEnv homeVariable("HOME", home.path().c_str());
    // With no portable path in the environment, the folder is worked out from HOME, which points
    // at a temporary folder here.
    testsupport::ScopedEnv portable("U3_APP_DATA_PATH", nullptr);
    std::string saved;
    {
        Config config;
        config.difficulty = 1;
        saved = bytesOf(config);
    }
    const std::string folder = home.path() + "/Library/Application Support/Orvane studios/Dodazed/2.80/";
    EXPECT_TRUE(testsupport::fileExists(folder + "Dodazed.hst"));
    // A second start must find the same file, so loading and saving have to agree on the folder.
    EXPECT_EQ(loadedBytes(), saved);
}

// Each damage leaves the record of a first start: defaults and a new recordId.
TEST_F(ConfigTest, ARefusedFileGivesTheDefaultsWithANewRecordId) {
    struct Damage {
        const char* what;
        void (*apply)(const std::string& path, const std::string& record);
    };
    // The first two damages change the file itself. The next two carry a seal that fits a record
    // of 863 or 865 bytes, so only the length is wrong, and the last differs only in the version
    // it was sealed for.
    const Damage damages[] = {
        {"a changed payload byte",
         [](const std::string& path, const std::string&) {
             std::string file = testsupport::readWholeFile(path);
             // Flipping one bit with XOR always changes the byte, whatever it held.
             file[file.size() - 3] = char(file[file.size() - 3] ^ 0x40);
             testsupport::writeWholeFile(path, file);
         }},
        {"a file cut short",
         [](const std::string& path, const std::string&) {
             testsupport::writeWholeFile(path, testsupport::readWholeFile(path).substr(0, 80));
         }},
        {"a record one byte short", [](const std::string&, const std::string& record) { seal(record.substr(1)); }},
        {"a record one byte long", [](const std::string&, const std::string& record) { seal(record + '\0'); }},
        {"another version's seal", [](const std::string&, const std::string& record) { seal(record, "2.79"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::uint32_t oldId = 0;
        std::string record;
        {
            Config config;
            // Neither value is a default, so a file taken by mistake would fail the check of the
            // settings below.
            config.resolution = 3;
            config.soundVolume = 7;
            oldId = config.recordId;
            record = bytesOf(config);
        }
        // The scope above has ended and its destructor has saved, so the damage is the last thing
        // done to the file before the next load.
        damage.apply(hstPath(), record);
        const std::int64_t before = std::time(nullptr);
        Config config;
        EXPECT_STREQ(config.gameName, "Dodazed");
        expectDefaultSettings(config);
        expectDefaultTable(config, before);
        // A different id shows that nothing was carried over from the refused file.
        EXPECT_NE(config.recordId, oldId);
        EXPECT_NE(config.recordId, 0u);
    }
}

TEST_F(ConfigTest, ARecordWithoutRecordIdGetsOne) {
    std::string record;
    {
        Config config;
        record = bytesOf(config);
    }
    // Offset 0x050 holds the recordId, and zero there counts as having none.
    putInt32(record, 0x050, 0);
    ASSERT_TRUE(seal(record));
    Config config;
    EXPECT_NE(config.recordId, 0u);
    EXPECT_EQ(config.resolution, 1);
}

// A file whose seal is right can still carry values that this program's
// own writers never store: each goes back to its default, with a log line.
TEST_F(ConfigTest, ValuesThisProgramNeverWritesLoadAsTheirDefaults) {
    std::string record;
    {
        Config config;
        record = bytesOf(config);
    }
    struct Bad {
        const char* field;
        std::size_t offset;
        std::int32_t value;
    };
    // Several of these values lie one step outside the range: resolution ends at 3, the volumes at
    // 24 and country at 240. keyCodes[9] is at 0x308 + 9 * 4 = 0x32C.
    const Bad bads[] = {
        {"updateRate", 0x290, 0},   {"resolution", 0x28C, 4},    {"audioQuality", 0x298, -1},
        {"soundVolume", 0x29C, 25}, {"musicVolume", 0x2A0, -1},  {"country", 0x2F8, 241},
        {"keyCodes[0]", 0x308, -5}, {"keyCodes[9]", 0x32C, 312}, {"extraKey", 0x338, 100000},
        {"mouseSpeed", 0x2A8, -3},  {"detailLevel", 0x288, 2},   {"difficulty", 0x2B0, 7},
    };
    for (const Bad& bad : bads) putInt32(record, bad.offset, bad.value);
    // A real-looking country code goes with the bad country number. The code and the vector have
    // to fall back together with the number, to "--" and (0, 0, -1).
    record[0x054] = 'D';
    record[0x055] = 'E';
    putInt32(record, 0x2FC, 0x3F800000);                 // countryVector.x = 1: the bad country's vector
    // A flag is stored as 0 or 1, so 7 and 0xFF are refused rather than taken as true.
    record[0x294] = 7;                                   // bFullScreen
    record[0x2AD] = char(0xFF);                          // bSharedLives
    std::memset(&record[0x058 + 2 * 56 + 16], 'A', 16);  // third entry's name without its zero
    std::memset(&record[0x000], 'X', 32);                // gameName without its zero
    ASSERT_TRUE(seal(record));

    Config config;
    expectDefaultSettings(config);
    // Unlike the numbers, a name without its zero is not replaced but cut: the last byte of the
    // field becomes the zero, which leaves 15 of 16 and 31 of 32 characters.
    EXPECT_EQ(std::string(config.highScores[2].playerName), std::string(15, 'A'));
    EXPECT_EQ(std::string(config.gameName), std::string(31, 'X'));

    const std::string log = logText();
    // The closing quote is part of the searched text, so each line has to name the field exactly.
    for (const Bad& bad : bads) EXPECT_THAT(log, HasSubstr(std::string("'") + bad.field + "' held a value"));
    for (const char* field : {"bFullScreen", "bSharedLives", "highScores[2].playerName", "gameName"}) {
        EXPECT_THAT(log, HasSubstr(std::string("'") + field + "' held a value"));
    }
    // This flag held a proper value, so a line about it would mean that sound fields are reported
    // too.
    EXPECT_THAT(log, ::testing::Not(HasSubstr("'bUseVSync'")));
}

TEST_F(ConfigTest, ValuesAtTheEdgesOfTheirRangesLoadAsTheyAre) {
    std::string record;
    {
        Config config;
        config.resolution = 3;
        config.audioQuality = 0;
        config.soundVolume = 0;
        config.musicVolume = 24;
        config.country = 240;
        config.updateRate = 1;
        config.keyCodes[0] = 0;
        // Key codes run from 0 to KEY_CODE_COUNT - 1, and both ends are set here.
        config.keyCodes[1] = KEY_CODE_COUNT - 1;
        std::memset(config.highScores[0].playerName, 'B', 15);
        // The longest name that fits: 15 characters with the zero in the last byte.
        config.highScores[0].playerName[15] = 0;
        record = bytesOf(config);
    }
    // The whole record is compared, so a value put back to its default at an edge would show, as
    // would a change in the fill.
    EXPECT_EQ(loadedBytes(), record);
    EXPECT_THAT(logText(), ::testing::Not(HasSubstr("held a value")));
}

// The default table holds 100000 down to 10000.
TEST_F(ConfigTest, AScoreGoesBelowEveryEntryItDoesNotBeat) {
    struct Case {
        int score;
        int place;
    };
    // An equal score goes below the one it meets: 100000 takes place 1, 20000 ties with entry 8
    // and takes 9, and 10000 ties with the last entry and gets -1. 55000 beats the 50000 in entry
    // 5 and takes its place.
    for (const Case c : {Case{100000, 1}, Case{100001, 0}, Case{10000, -1}, Case{9999, -1}, Case{10001, 9},
                         Case{19999, 9}, Case{20000, 9}, Case{55000, 5}}) {
        SCOPED_TRACE(c.score);
        // The previous round's Config saved its table when it went, so the file is removed to
        // start from the default scores again.
        forgetFile();
        Config config;
        for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) {
            // Name and filler are marked with the row number, so that the checks below can follow
            // both parts of each entry as the rows move.
            config.highScores[i].filler[0] = std::uint8_t(i);
            config.highScores[i].playerName[0] = char('a' + i);
            config.highScores[i].playerName[1] = 0;
        }
        const std::string before = bytesOf(config);
        ASSERT_EQ(config.insertHighScore("New", c.score, 4, 1, false), c.place);
        if (c.place < 0) {
            // A score that does not reach the table must leave every byte of the record alone.
            EXPECT_EQ(bytesOf(config), before);
            continue;
        }
        std::vector<std::string> names;
        std::vector<int> fillers;
        for (const HighScoreEntry& e : config.highScores) {
            names.push_back(e.playerName);
            fillers.push_back(e.filler[0]);
        }
        std::vector<std::string> expectedNames = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        std::vector<int> expectedFillers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        expectedNames.insert(expectedNames.begin() + c.place, "New");
        expectedNames.pop_back();
        // The new entry keeps the filler of the slot it took, which moved down with its entry.
        expectedFillers.insert(expectedFillers.begin() + c.place, c.place);
        expectedFillers.pop_back();
        EXPECT_EQ(names, expectedNames);
        EXPECT_EQ(fillers, expectedFillers);
        const HighScoreEntry& entry = config.highScores[c.place];
        EXPECT_EQ(entry.score, c.score);
        EXPECT_EQ(entry.wave, 4);
        EXPECT_EQ(entry.difficulty, 1);
        // The new date is compared with a default entry's, which was set when the Config was
        // built. Row 0 serves for that unless the new entry is there itself.
        EXPECT_GE(entry.date.seconds, config.highScores[c.place == 0 ? 1 : 0].date.seconds);
    }
}

TEST_F(ConfigTest, EqualScoresKeepTheOrderTheyWereEnteredIn) {
    Config config;
    // The default entry 5 also has 50000, so the first new one goes to 6 and the second below it
    // to 7.
    EXPECT_EQ(config.insertHighScore("First", 50000, 1, 0, false), 6);
    EXPECT_EQ(config.insertHighScore("Second", 50000, 1, 0, false), 7);
    EXPECT_STREQ(config.highScores[6].playerName, "First");
    EXPECT_STREQ(config.highScores[7].playerName, "Second");
}

TEST_F(ConfigTest, UnsignedEntriesAreMarkedAndSignedOnesCoverAllTheirBytes) {
    Config config;
    const int unsignedPlace = config.insertHighScore("Cheater", 200000, 9, 0, false);
    // An unsigned entry has 1 in the digest's first byte and zeros in the other 15, which also
    // sets it apart from the empty digest of a default entry.
    const std::uint8_t marker[16] = {1};
    EXPECT_EQ(std::memcmp(config.highScores[unsignedPlace].digest.bytes, marker, 16), 0);

    const int place = config.insertHighScore("Ann", 300000, 12, 1, true);
    // A copy, so that the table's entry stays as it is while the copies below are changed.
    const HighScoreEntry signedEntry = config.highScores[place];
    // The signature covers the entry's 56 bytes as the file holds them, with an empty digest.
    HighScoreEntry blank = signedEntry;
    // The digest is part of the 56 bytes but cannot cover itself, so it is cleared before the hash
    // is worked out.
    blank.digest.clear();
    const HighScoreEntry::Record bytes = blank.toRecord();
    EXPECT_EQ(signedEntry.digest, MD5Digest(Config::HIGH_SCORE_SEED, bytes.data(), std::int32_t(bytes.size())));
    EXPECT_NE(std::memcmp(signedEntry.digest.bytes, marker, 16), 0);

    // Every field of the entry, its filler and the name's tail included, changes the signature.
    const std::function<void(HighScoreEntry&)> changes[] = {
        [](HighScoreEntry& e) { e.playerName[14] ^= 1; }, [](HighScoreEntry& e) { e.score ^= 1; },
        [](HighScoreEntry& e) { e.wave ^= 1; },           [](HighScoreEntry& e) { e.difficulty ^= 1; },
        [](HighScoreEntry& e) { e.filler[3] ^= 1; },      [](HighScoreEntry& e) { e.date.seconds ^= 1; },
    };
    for (const auto& change : changes) {
        HighScoreEntry changed = signedEntry;
        change(changed);
        EXPECT_NE(changed.signature(Config::HIGH_SCORE_SEED), signedEntry.digest);
    }
}

TEST_F(ConfigTest, NamesKeepAtMostFifteenCharactersAndTheirZero) {
    const std::string fifteen = "Bartholomew-Jon";
    // The high-score scene's name for player 2: 13 characters and "-2".
    const std::string playerTwo = fifteen.substr(0, 13) + "-2";
    struct Case {
        std::string name;
        std::string stored;
    };
    for (const Case& c : {Case{fifteen, fifteen}, Case{playerTwo, "Bartholomew-J-2"},
                          Case{"Maximilian-Alexander", "Maximilian-Alex"}, Case{"", ""}}) {
        SCOPED_TRACE(c.name);
        forgetFile();
        Config config;
        // Fills the slot with characters and no zero, so the new name reads back correctly only if
        // the insertion writes a zero of its own.
        std::memset(config.highScores[0].playerName, '#', 16);
        // 500000 beats every default score, so the entry lands in slot 0, the one just filled.
        ASSERT_EQ(config.insertHighScore(c.name.c_str(), 500000, 1, 0, true), 0);
        EXPECT_EQ(std::string(config.highScores[0].playerName), c.stored);
    }
    forgetFile();
    // The same limit is checked for an unsigned entry, whose digest is set without hashing.
    Config config;
    ASSERT_EQ(config.insertHighScore(fifteen.c_str(), 500000, 1, 0, false), 0);
    EXPECT_EQ(config.highScores[0].playerName[15], 0);
}

TEST_F(ConfigTest, ResettingTheTableKeepsFillerAndNameTails) {
    Config config;
    // Each score is one higher than the last, so each entry goes in at the top, and ten of them
    // push out the whole default table.
    for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) config.insertHighScore("Zoe-Two", 900000 + i, 50, 1, true);
    for (HighScoreEntry& e : config.highScores) {
        std::memset(e.filler, 0xAB, 4);
        // An old date, so the check of the default table fails unless the reset stamps every entry
        // again.
        e.date = TimeStamp(std::int64_t(1000));
    }
    const std::int64_t before = std::time(nullptr);
    config.resetHighScores();
    expectDefaultTable(config, before);
    for (const HighScoreEntry& e : config.highScores) {
        // The reset writes only a zero over the first letter. Reading from the second byte on
        // still finds the rest of "Zoe-Two".
        EXPECT_EQ(std::string(e.playerName + 1), "oe-Two");
        EXPECT_THAT(e.filler, ::testing::Each(0xAB));
    }
}

TEST_F(ConfigTest, CrashFilesAreNamedInTheirFolders) {
    EXPECT_EQ(Config::getCRASHLOGfile(), folders.portableFolder() + "crash.Dodazed.log");
    EXPECT_EQ(Config::getCRASHSCREENSHOTfile(), folders.portableFolder() + "crash.Dodazed.jpg");
    // With a portable path set, this file goes to the current folder, unlike the other two;
    // without one it goes to the folder under HOME, as checked below.
    EXPECT_EQ(Config::getCRASHNETTRAFFICfile(), "./crash.Dodazed.net");

    testsupport::TempDir home;
    testsupport::ScopedEnv homeVariable("HOME", home.path().c_str());
    testsupport::ScopedEnv portable("U3_APP_DATA_PATH", nullptr);
    const std::string folder = home.path() + "/Library/Application Support/Orvane studios/Dodazed/2.80/";
    EXPECT_EQ(Config::getCRASHNETTRAFFICfile(), folder + "crash.Dodazed.net");
}

TEST_F(ConfigTest, AFailedSaveIsLoggedAndLeavesTheTargetAlone) {
    {
        Config config;
        // The folder is made after the Config was built, so loading saw no file and only saving
        // meets the obstacle.
        ASSERT_EQ(mkdir(hstPath().c_str(), 0755), 0);  // nothing can be renamed over a folder
        EXPECT_FALSE(config.save());
    }
    struct stat info;
    ASSERT_EQ(stat(hstPath().c_str(), &info), 0);
    // The destructor has tried to save as well by now, and the folder must have outlasted both
    // attempts.
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_THAT(logText(), HasSubstr("save(): Could not write '"));
    EXPECT_THAT(logText(), HasSubstr("Dodazed.hst'; the previous file stays in place."));
}

// A child process saves two records in turn and reports each finished save;
// it is killed part way into a later one. The file must always read back
// as one of the two records, whole.
TEST_F(ConfigTest, AKillDuringASaveLeavesTheOldOrTheNewRecord) {
    // Both records come from one Config and share its recordId and fill; they differ in the
    // resolution and in one score entry.
    std::string records[2];
    {
        Config config;
        config.resolution = 0;
        records[0] = bytesOf(config);
        config.resolution = 3;
        config.insertHighScore("Kill", 777777, 20, 1, true);
        records[1] = bytesOf(config);
        // Puts the first record back so that the destructor saves it. The file therefore holds one
        // of the two records before the first child starts.
        setBytes(config, records[0]);
    }
    constexpr int ROUNDS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            Config config;
            // The loop has an end, so a child that is never killed, because an ASSERT stopped the
            // parent, does not run for good.
            for (int i = 0; i < 100000; ++i) {
                setBytes(config, records[i % 2]);
                config.save();
                // One byte goes out only after save() has returned, so the parent can count
                // finished saves.
                if (write(pipeEnds[1], "s", 1) != 1) break;
            }
            _exit(0);  // never the destructor: the parent owns the last word
        }
        // The parent gives up its own write end; if the child died early, the read below would
        // then return 0 instead of waiting for ever.
        close(pipeEnds[1]);
        // Let a few saves finish, then kill the child during the next one.
        char done = 0;
        // Waits for 1, 2 or 3 saves in turn, so the kill comes after either record. Where exactly
        // it hits the following save is left to chance, which is why there are 20 rounds.
        for (int saves = 0; saves < 1 + round % 3; ++saves) ASSERT_EQ(read(pipeEnds[0], &done, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child also makes sure that it has stopped writing before the file is
        // read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeEnds[0]);

        SCOPED_TRACE(round);
        ASSERT_TRUE(testsupport::fileExists(hstPath()));
        const sealedfile::Contents file = sealedfile::read(hstPath());
        EXPECT_TRUE(file.record == records[0] || file.record == records[1]);
        // Besides the comparison of bytes, the program's own loader has to accept the file, seal
        // and version included.
        std::string loaded(Config::RECORD_SIZE, '\0');
        EXPECT_TRUE(FileManager::loadSealedFile(getAppDataPath(true), "Dodazed.hst", GAME_VERSION, &loaded[0],
                                                Config::RECORD_SIZE));
    }
}

// A file that is there but fails its checks is moved aside before the
// defaults take its place; an earlier damaged copy is kept too.
TEST_F(ConfigTest, ADamagedFileIsKeptBesideItselfBeforeTheDefaultsReplaceIt) {
    {
        Config config;
        config.soundVolume = 7;
    }
    std::string damaged = testsupport::readWholeFile(hstPath());
    // One flipped bit in the last byte is enough for the file to fail its checks.
    damaged.back() = char(damaged.back() ^ 1);
    testsupport::writeWholeFile(hstPath(), damaged);
    {
        Config config;
        EXPECT_EQ(config.soundVolume, 24);
        // The damaged file is moved away while loading, so its old name is free until the
        // destructor saves.
        EXPECT_FALSE(testsupport::fileExists(hstPath()));
        EXPECT_EQ(testsupport::readWholeFile(hstPath() + ".damaged"), damaged);
        EXPECT_THAT(logText(), HasSubstr("load(): '" + hstPath() + "' is damaged; it is kept as '" + hstPath() +
                                         ".damaged', and the defaults take its place."));
        config.soundVolume = 9;
    }
    // The temporary Config loads what the scope above saved: 9, changed from the default of 24.
    EXPECT_EQ(Config().soundVolume, 9) << "the defaults were saved in its place";

    testsupport::writeWholeFile(hstPath(), "no record");
    { Config config; }
    // The first copy keeps its name and its bytes, and the second damaged file takes the next free
    // name, ending in ".2".
    EXPECT_EQ(testsupport::readWholeFile(hstPath() + ".damaged"), damaged);
    EXPECT_EQ(testsupport::readWholeFile(hstPath() + ".damaged.2"), "no record");
}

// A file that cannot be read at all may still hold the player's scores:
// the defaults are used for the run, and the file stays as it was.
TEST_F(ConfigTest, AFileThatCannotBeReadIsLeftAsItIs) {
    {
        Config config;
        config.soundVolume = 7;
    }
    const std::string saved = testsupport::readWholeFile(hstPath());

    ASSERT_EQ(chmod(hstPath().c_str(), 0), 0);
    {
        // A user who may pass over file modes could still open a file of mode 000, so that right
        // is dropped here. This object is declared before the Config and so outlives it: the
        // destructor's attempt to save runs under the same limits as the load.
        testsupport::WithoutFileAccessOverride asAnyUser;
        ASSERT_FALSE(std::ifstream(hstPath()).is_open()) << "a file of mode 000 is still readable";
        Config config;
        EXPECT_EQ(config.soundVolume, 24);
        // This change must not reach the file, because the load could not read what is already
        // there.
        config.soundVolume = 3;
    }
    // The mode is put back so that the test itself can read the file again.
    ASSERT_EQ(chmod(hstPath().c_str(), 0644), 0);
    EXPECT_EQ(testsupport::readWholeFile(hstPath()), saved);
    EXPECT_FALSE(testsupport::fileExists(hstPath() + ".damaged"));
    EXPECT_THAT(logText(), HasSubstr("load(): '" + hstPath() +
                                     "' could not be read (Permission denied); the defaults are used, and the file "
                                     "is left as it is."));
    EXPECT_THAT(logText(), HasSubstr("save(): '" + hstPath() +
                                     "' was there but could not be read or kept, so it is not replaced."));
    // The 7 saved at the start is found again, so neither the default of 24 nor the 3 set during
    // the run replaced it.
    EXPECT_EQ(Config().soundVolume, 7);
}

}  // namespace
