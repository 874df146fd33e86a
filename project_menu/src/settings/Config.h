#pragma once
// The player's settings and the local table of the ten best scores: one
// 864-byte record that is at once its ".hst" save file's payload and the
// block the score upload sends. Every byte has a fixed place, the filler
// included: the fields below are in record order, and Config.cpp writes and
// reads them one by one at their offsets, little-endian.
//
// Read once when constructed, written when destroyed and whenever a game's
// scores have entered the table (the game's score entry saves it). The rest
// of the program reads and writes the fields in place.
#include <array>
#include <cstddef>
#include <cstdint>

#include "JString.h"
#include "MD5Digest.h"
#include "NetAddress.h"
#include "SealedRecordFile.h"
#include "TimeStamp.h"
#include "V3.h"

struct HighScoreEntry {
    static constexpr std::size_t RECORD_SIZE = 56;
    using Record = std::array<unsigned char, RECORD_SIZE>;

    Record toRecord() const;
    // The MD5 of the seed and the entry's bytes, its digest left empty.
    MD5Digest signature(std::uint32_t seed) const;

    // All zero: a default entry; 01 and fifteen 00: an unsigned entry;
    // anything else: the entry's signature.
    MD5Digest digest;
    char playerName[16];
    std::int32_t score;
    std::int32_t wave;
    std::int32_t difficulty;
    std::uint8_t filler[4];
    TimeStamp date;
};

class Config {
public:
    static constexpr std::uint32_t RECORD_SIZE = 864;
    static constexpr int HIGH_SCORE_COUNT = 10;
    static constexpr int KEY_CODES = 12;
    // The actions of keyCodes, interleaved by player: see keyIndex.
    enum Action : int {
        ACTION_LEFT = 0,
        ACTION_RIGHT = 1,
        ACTION_UP = 2,
        ACTION_DOWN = 3,
        ACTION_FIRE = 4,
        ACTION_MISSILE = 5,
    };
    // The signature seed of signed high-score entries; whatever checks
    // them (the score server included) uses the same value.
    static constexpr std::uint32_t HIGH_SCORE_SEED = 0x5EC0A7F1u;

    // The defaults, then the file.
    Config();
    // Saves the file.
    ~Config();
    // One record, one file: a copy would save over it a second time.
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    using Record = std::array<unsigned char, RECORD_SIZE>;
    // The record as its file holds it.
    Record toRecord() const;
    // Every field from a record; flag bytes other than 0 or 1 take their
    // defaults. Nothing else is checked: load() does that.
    void fromRecord(const Record& record);

    // The random fill over the whole record, then every default.
    void setDefaults();
    // Reads the file over the record when it is valid, puts values this
    // program never writes back to their defaults, and draws a recordId
    // when the record has none.
    void load();
    // Writes the record to its file; false (and a log line) when the old
    // file stays in place.
    bool save() const;
    void resetHighScores();
    // The place 0 to 9 that the score reached, or -1: an equal score goes
    // below the entry it equals.
    int insertHighScore(const char* name, int score, int wave, int difficulty, bool sign);

    static JString getCRASHLOGfile();
    static JString getCRASHSCREENSHOTfile();
    static JString getCRASHNETTRAFFICfile();

    // The index in keyCodes of an action of player 0 or 1.
    static constexpr int keyIndex(int player, int action) { return 2 * action + player; }

    // The record's fields, in file order.
    char gameName[32];
    char gameVersion[16];
    std::uint8_t reserved030[32];
    std::uint32_t recordId;
    char countryCode[2];
    std::uint8_t filler056[2];
    HighScoreEntry highScores[HIGH_SCORE_COUNT];
    std::int32_t detailLevel;
    std::int32_t resolution;
    std::int32_t updateRate;
    bool bFullScreen;
    bool bBilinearFilter;
    bool bUseVSync;
    bool bShowFps;
    std::int32_t audioQuality;
    std::int32_t soundVolume;
    std::int32_t musicVolume;
    bool bInGameMusic;
    std::uint8_t filler2A5[3];
    std::int32_t mouseSpeed;
    bool bAllowCheats;
    bool bSharedLives;
    std::uint8_t filler2AE[2];
    std::int32_t difficulty;
    char unusedText[32];
    bool bNetworkConfigured;
    std::uint8_t filler2D5[3];
    NetAddress netAddress;
    std::int32_t unusedInts[4];
    std::int32_t country;
    V3 countryVector;
    std::int32_t keyCodes[KEY_CODES];
    std::int32_t extraKey;
    std::uint8_t filler33C[4];
    std::uint8_t reserved340[12];
    bool bNoCurrentProfile;
    std::uint8_t filler34D[19];

private:
    // The checks that keep a record with a matching digest from bringing in
    // values this program never writes (the seal's rule is no secret).
    void repairLoadedValues();

    // Not part of the record: its file, which remembers whether a load left
    // a file in place that must not be saved over.
    SealedRecordFile file;
};
