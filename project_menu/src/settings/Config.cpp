#include "Config.h"

#include <cstring>

#include "GameInfo.h"
#include "KeyCodes.h"
#include "Platform.h"
#include "RandomWord.h"
#include "SealedRecord.h"

namespace {

constexpr std::int32_t DEFAULT_DETAIL_LEVEL = 1;
constexpr std::int32_t DEFAULT_RESOLUTION = 1;
constexpr std::int32_t DEFAULT_UPDATE_RATE = 25;
constexpr std::int32_t DEFAULT_AUDIO_QUALITY = 1;
constexpr std::int32_t DEFAULT_SOUND_VOLUME = 24;
constexpr std::int32_t DEFAULT_MUSIC_VOLUME = 15;
constexpr std::int32_t DEFAULT_MOUSE_SPEED = 2;
constexpr std::int32_t DEFAULT_DIFFICULTY = 0;
constexpr std::int32_t DEFAULT_COUNTRY = 0;
constexpr std::int32_t MAX_VOLUME = 24;
constexpr std::int32_t MAX_COUNTRY = 240;
constexpr std::int32_t MAX_MOUSE_SPEED = 4;

// Player 1 and player 2 side by side, action by action.
constexpr std::int32_t DEFAULT_KEY_CODES[Config::KEY_CODES] = {
    DIK_LEFT, DIK_A, DIK_RIGHT, DIK_D, DIK_UP, DIK_W, DIK_DOWN, DIK_X, DIK_SPACE, DIK_LSHIFT, DIK_RETURN, DIK_LCONTROL,
};
constexpr std::int32_t DEFAULT_EXTRA_KEY = DIK_T;
constexpr std::int32_t DEFAULT_UNUSED_INTS[4] = {0, 2, 2, 0};

const V3 DEFAULT_COUNTRY_VECTOR{0.0f, 0.0f, -1.0f};

constexpr char EXTENSION[] = ".hst";

JString crashFile(bool bPortableFolder, const char* extension) {
    return getAppDataPath(bPortableFolder) + "crash." + GAME_NAME + extension;
}

}  // namespace

Config::Config() {
    setDefaults();
    load();
}

Config::~Config() {
    save();
}

void Config::setDefaults() {
    unsigned char* bytes = recordBytes();
    for (std::uint32_t offset = 0; offset < RECORD_SIZE; offset += 4) {
        const std::uint32_t word = drawRandomWord();
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(word >> (8 * i));
    }

    std::memcpy(gameName, GAME_NAME, sizeof GAME_NAME);
    std::memcpy(gameVersion, GAME_VERSION, sizeof GAME_VERSION);
    recordId = 0;
    countryCode[0] = '-';
    countryCode[1] = '-';
    resetHighScores();

    detailLevel = DEFAULT_DETAIL_LEVEL;
    resolution = DEFAULT_RESOLUTION;
    updateRate = DEFAULT_UPDATE_RATE;
    bFullScreen = true;
    bBilinearFilter = true;
    bUseVSync = false;
    bShowFps = false;
    audioQuality = DEFAULT_AUDIO_QUALITY;
    soundVolume = DEFAULT_SOUND_VOLUME;
    musicVolume = DEFAULT_MUSIC_VOLUME;
    bInGameMusic = true;
    mouseSpeed = DEFAULT_MOUSE_SPEED;
    bAllowCheats = false;
    bSharedLives = true;
    difficulty = DEFAULT_DIFFICULTY;

    unusedText[0] = 0;
    bNetworkConfigured = false;
    netAddress = NetAddress();
    std::memcpy(unusedInts, DEFAULT_UNUSED_INTS, sizeof unusedInts);
    country = DEFAULT_COUNTRY;
    countryVector = DEFAULT_COUNTRY_VECTOR;

    std::memcpy(keyCodes, DEFAULT_KEY_CODES, sizeof keyCodes);
    extraKey = DEFAULT_EXTRA_KEY;
    bNoCurrentProfile = true;
}

void Config::load() {
    if (loadSealedRecord(EXTENSION, this, RECORD_SIZE)) repairLoadedValues();
    if (recordId == 0) recordId = drawRandomWord();
}

void Config::repairLoadedValues() {
    // Flags are read as bytes: a bool holding anything but 0 or 1 must never be read.
    struct FlagRule {
        std::size_t offset;
        const char* name;
        bool fallback;
    };
    static const FlagRule flags[] = {
        {offsetof(Config, bFullScreen), "bFullScreen", true},
        {offsetof(Config, bBilinearFilter), "bBilinearFilter", true},
        {offsetof(Config, bUseVSync), "bUseVSync", false},
        {offsetof(Config, bShowFps), "bShowFps", false},
        {offsetof(Config, bInGameMusic), "bInGameMusic", true},
        {offsetof(Config, bAllowCheats), "bAllowCheats", false},
        {offsetof(Config, bSharedLives), "bSharedLives", true},
        {offsetof(Config, bNetworkConfigured), "bNetworkConfigured", false},
        {offsetof(Config, bNoCurrentProfile), "bNoCurrentProfile", true},
    };
    unsigned char* bytes = recordBytes();
    for (const FlagRule& rule : flags) {
        if (bytes[rule.offset] > 1) {
            bytes[rule.offset] = rule.fallback ? 1 : 0;
            logFieldReset(rule.name);
        }
    }

    struct RangeRule {
        std::int32_t Config::*field;
        const char* name;
        std::int32_t min;
        std::int32_t max;
        std::int32_t fallback;
    };
    static const RangeRule ranges[] = {
        {&Config::detailLevel, "detailLevel", 0, 1, DEFAULT_DETAIL_LEVEL},
        {&Config::resolution, "resolution", 0, 3, DEFAULT_RESOLUTION},
        {&Config::updateRate, "updateRate", 1, INT32_MAX, DEFAULT_UPDATE_RATE},
        {&Config::audioQuality, "audioQuality", 0, 2, DEFAULT_AUDIO_QUALITY},
        {&Config::soundVolume, "soundVolume", 0, MAX_VOLUME, DEFAULT_SOUND_VOLUME},
        {&Config::musicVolume, "musicVolume", 0, MAX_VOLUME, DEFAULT_MUSIC_VOLUME},
        {&Config::mouseSpeed, "mouseSpeed", 0, MAX_MOUSE_SPEED, DEFAULT_MOUSE_SPEED},
        {&Config::difficulty, "difficulty", 0, 1, DEFAULT_DIFFICULTY},
        {&Config::extraKey, "extraKey", 0, KEY_CODE_COUNT - 1, DEFAULT_EXTRA_KEY},
    };
    for (const RangeRule& rule : ranges) {
        std::int32_t& value = this->*rule.field;
        if (value < rule.min || value > rule.max) {
            value = rule.fallback;
            logFieldReset(rule.name);
        }
    }

    for (int i = 0; i < KEY_CODES; ++i) {
        if (keyCodes[i] < 0 || keyCodes[i] >= KEY_CODE_COUNT) {
            keyCodes[i] = DEFAULT_KEY_CODES[i];
            logFieldReset(format("keyCodes[%d]", i));
        }
    }

    // The country's code and vector belong to its position: all three go back together.
    if (country < 0 || country > MAX_COUNTRY) {
        country = DEFAULT_COUNTRY;
        countryCode[0] = '-';
        countryCode[1] = '-';
        countryVector = DEFAULT_COUNTRY_VECTOR;
        logFieldReset("country");
    }

    forceTerminator(gameName, sizeof gameName, "gameName");
    forceTerminator(gameVersion, sizeof gameVersion, "gameVersion");
    forceTerminator(unusedText, sizeof unusedText, "unusedText");
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        char* playerName = highScores[i].playerName;
        forceTerminator(playerName, sizeof highScores[i].playerName, format("highScores[%d].playerName", i));
    }
}

bool Config::save() const {
    return saveSealedRecord(EXTENSION, this, RECORD_SIZE);
}

void Config::resetHighScores() {
    const TimeStamp now;
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        HighScoreEntry& entry = highScores[i];
        entry.digest.clear();
        entry.playerName[0] = 0;
        entry.score = 100000 - 10000 * i;
        entry.wave = 10 - i;
        entry.difficulty = 0;
        entry.date = now;
    }
}

int Config::insertHighScore(const char* name, int score, int wave, int difficultyPlayed, bool sign) {
    int place = 0;
    while (place < HIGH_SCORE_COUNT && highScores[place].score >= score) ++place;
    if (place == HIGH_SCORE_COUNT) return -1;

    for (int i = HIGH_SCORE_COUNT - 1; i > place; --i) highScores[i] = highScores[i - 1];

    HighScoreEntry& entry = highScores[place];
    entry.digest.clear();
    const std::size_t length = name != nullptr ? strnlen(name, sizeof entry.playerName - 1) : 0;
    if (length > 0) std::memcpy(entry.playerName, name, length);
    entry.playerName[length] = 0;
    entry.score = score;
    entry.wave = wave;
    entry.difficulty = difficultyPlayed;
    entry.date = TimeStamp();

    if (sign) {
        entry.digest = MD5Digest(HIGH_SCORE_SEED, &entry, sizeof entry);
    } else {
        entry.digest.bytes[0] = 1;
    }
    return place;
}

JString Config::getCRASHLOGfile() {
    return crashFile(true, ".log");
}

JString Config::getCRASHSCREENSHOTfile() {
    return crashFile(true, ".jpg");
}

JString Config::getCRASHNETTRAFFICfile() {
    return crashFile(false, ".net");
}
