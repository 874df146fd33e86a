#pragma once
// The player's settings and the local table of the ten best scores: one
// 864-byte record that is at once its ".hst" save file's payload and the
// block the score upload sends. Every byte has a fixed place, the filler
// included, so the record is laid out by hand and checked below field by
// field; the machine's little-endian order is the file's order.
//
// Read once when constructed, written once when destroyed. The rest of the
// program reads and writes the fields in place.
#include <cstddef>
#include <cstdint>

#include "JString.h"
#include "MD5Digest.h"
#include "NetAddress.h"
#include "TimeStamp.h"
#include "V3.h"

struct HighScoreEntry {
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
    unsigned char* recordBytes() { return reinterpret_cast<unsigned char*>(this); }
};

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the settings record is stored in the machine's byte order, which must be little-endian"
#endif
static_assert(sizeof(bool) == 1, "a flag is one byte");
static_assert(sizeof(MD5Digest) == 16 && sizeof(TimeStamp) == 8 && sizeof(V3) == 12 && sizeof(NetAddress) == 16,
              "the record's embedded types have their file sizes");
static_assert(sizeof(HighScoreEntry) == 56, "a high-score entry is 56 bytes");
static_assert(offsetof(HighScoreEntry, playerName) == 16 && offsetof(HighScoreEntry, score) == 32 &&
                  offsetof(HighScoreEntry, wave) == 36 && offsetof(HighScoreEntry, difficulty) == 40 &&
                  offsetof(HighScoreEntry, filler) == 44 && offsetof(HighScoreEntry, date) == 48,
              "high-score entry layout");
static_assert(sizeof(Config) == Config::RECORD_SIZE, "the settings record is 864 bytes");
static_assert(offsetof(Config, gameVersion) == 0x020 && offsetof(Config, reserved030) == 0x030 &&
                  offsetof(Config, recordId) == 0x050 && offsetof(Config, countryCode) == 0x054 &&
                  offsetof(Config, filler056) == 0x056 && offsetof(Config, highScores) == 0x058,
              "settings record layout: header");
static_assert(offsetof(Config, detailLevel) == 0x288 && offsetof(Config, resolution) == 0x28C &&
                  offsetof(Config, updateRate) == 0x290 && offsetof(Config, bFullScreen) == 0x294 &&
                  offsetof(Config, bBilinearFilter) == 0x295 && offsetof(Config, bUseVSync) == 0x296 &&
                  offsetof(Config, bShowFps) == 0x297 && offsetof(Config, audioQuality) == 0x298 &&
                  offsetof(Config, soundVolume) == 0x29C && offsetof(Config, musicVolume) == 0x2A0 &&
                  offsetof(Config, bInGameMusic) == 0x2A4 && offsetof(Config, filler2A5) == 0x2A5 &&
                  offsetof(Config, mouseSpeed) == 0x2A8 && offsetof(Config, bAllowCheats) == 0x2AC &&
                  offsetof(Config, bSharedLives) == 0x2AD && offsetof(Config, filler2AE) == 0x2AE &&
                  offsetof(Config, difficulty) == 0x2B0,
              "settings record layout: settings");
static_assert(offsetof(Config, unusedText) == 0x2B4 && offsetof(Config, bNetworkConfigured) == 0x2D4 &&
                  offsetof(Config, filler2D5) == 0x2D5 && offsetof(Config, netAddress) == 0x2D8 &&
                  offsetof(Config, unusedInts) == 0x2E8 && offsetof(Config, country) == 0x2F8 &&
                  offsetof(Config, countryVector) == 0x2FC && offsetof(Config, keyCodes) == 0x308 &&
                  offsetof(Config, extraKey) == 0x338 && offsetof(Config, filler33C) == 0x33C &&
                  offsetof(Config, reserved340) == 0x340 && offsetof(Config, bNoCurrentProfile) == 0x34C &&
                  offsetof(Config, filler34D) == 0x34D,
              "settings record layout: network, country and keys");
