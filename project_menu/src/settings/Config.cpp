/*
 * Holds the settings and high scores as fields and moves them to and from a fixed-size byte
 * record. One templated walk describes the layout for both directions, so toRecord, fromRecord and
 * load share the same offsets. Construction fills in defaults, then load overwrites them from the
 * file and repairs values that are out of range; destruction saves. insertHighScore expects the
 * scores in descending order, as resetHighScores lays them down.
 */
#include "Config.h"

#include <cstring>

#include "GameInfo.h"
#include "KeyCodes.h"
#include "Platform.h"
#include "RandomWord.h"
#include "RecordCodec.h"
#include "SealedRecord.h"
#include "SealedRecordFile.h"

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

// The layout, once for both directions: Entry and Settings are const for a
// RecordWriter and not for a RecordReader.
template <class Entry, class Io>
void walkEntry(Entry& e, Io& io) {
    // Offsets count from the entry's start because the walk serves both a lone entry, in
    // HighScoreEntry::toRecord, and the entries nested in the settings record.
    const std::size_t start = io.position();
    io.bytes(e.digest.bytes, sizeof e.digest.bytes);
    io.bytes(e.playerName, sizeof e.playerName);
    io.at(start + 32);
    io.i32(e.score);
    io.i32(e.wave);
    io.i32(e.difficulty);
    io.bytes(e.filler, sizeof e.filler);
    io.i64(e.date.seconds);
    io.at(start + HighScoreEntry::RECORD_SIZE);
}

// The order and width of the calls are the stored layout. Moving or resizing one changes reading
// and writing together, so records saved before the change would be read into the wrong fields.
template <class Settings, class Io>
void walkRecord(Settings& c, Io& io) {
    io.bytes(c.gameName, sizeof c.gameName);
    io.at(0x020);
    io.bytes(c.gameVersion, sizeof c.gameVersion);
    io.bytes(c.reserved030, sizeof c.reserved030);
    io.at(0x050);
    io.u32(c.recordId);
    io.bytes(c.countryCode, sizeof c.countryCode);
    io.bytes(c.filler056, sizeof c.filler056);
    io.at(0x058);
    for (auto& entry : c.highScores) walkEntry(entry, io);
    io.at(0x288);
    io.i32(c.detailLevel);
    io.i32(c.resolution);
    io.i32(c.updateRate);
    // The last argument repeats the default that setDefaults assigns to the same flag; the two are
    // to be changed together.
    io.flag(c.bFullScreen, "bFullScreen", true);
    io.flag(c.bBilinearFilter, "bBilinearFilter", true);
    io.flag(c.bUseVSync, "bUseVSync", false);
    io.flag(c.bShowFps, "bShowFps", false);
    io.at(0x298);
    io.i32(c.audioQuality);
    io.i32(c.soundVolume);
    io.i32(c.musicVolume);
    io.flag(c.bInGameMusic, "bInGameMusic", true);
    io.bytes(c.filler2A5, sizeof c.filler2A5);
    io.at(0x2A8);
    io.i32(c.mouseSpeed);
    io.flag(c.bAllowCheats, "bAllowCheats", false);
    io.flag(c.bSharedLives, "bSharedLives", true);
    io.bytes(c.filler2AE, sizeof c.filler2AE);
    io.at(0x2B0);
    io.i32(c.difficulty);
    io.bytes(c.unusedText, sizeof c.unusedText);
    io.at(0x2D4);
    io.flag(c.bNetworkConfigured, "bNetworkConfigured", false);
    io.bytes(c.filler2D5, sizeof c.filler2D5);
    io.at(0x2D8);
    io.address(c.netAddress);
    for (auto& value : c.unusedInts) io.i32(value);
    io.at(0x2F8);
    io.i32(c.country);
    io.f32(c.countryVector.x);
    io.f32(c.countryVector.y);
    io.f32(c.countryVector.z);
    io.at(0x308);
    // Twelve codes of 4 bytes run from 0x308 to 0x338.
    for (auto& code : c.keyCodes) io.i32(code);
    io.at(0x338);
    io.i32(c.extraKey);
    io.bytes(c.filler33C, sizeof c.filler33C);
    io.bytes(c.reserved340, sizeof c.reserved340);
    io.at(0x34C);
    io.flag(c.bNoCurrentProfile, "bNoCurrentProfile", true);
    io.bytes(c.filler34D, sizeof c.filler34D);
    io.at(Config::RECORD_SIZE);
}

}  // namespace

Config::Config() : file(EXTENSION) {
    // Defaults come first, so a load that finds no usable record leaves a complete set of values.
    setDefaults();
    load();
}

Config::~Config() { save(); }

HighScoreEntry::Record HighScoreEntry::toRecord() const {
    Record record;
    RecordWriter writer(record.data(), record.size());
    walkEntry(*this, writer);
    return record;
}

MD5Digest HighScoreEntry::signature(std::uint32_t seed) const {
    HighScoreEntry unsignedEntry = *this;
    // A digest cannot cover itself, so it is cleared in a copy first; the result is the same
    // whether or not the entry is already signed. What is hashed is the whole record, filler and
    // the name's bytes after its terminator included, so a later comparison needs those bytes
    // unchanged too.
    unsignedEntry.digest.clear();
    const Record record = unsignedEntry.toRecord();
    return MD5Digest(seed, record.data(), std::int32_t(record.size()));
}

Config::Record Config::toRecord() const {
    Record record;
    RecordWriter writer(record.data(), record.size());
    walkRecord(*this, writer);
    return record;
}

void Config::fromRecord(const Record& record) {
    RecordReader reader(record.data(), record.size(), false);
    walkRecord(*this, reader);
}

void Config::setDefaults() {
    Record fill;
    // The record is first filled with random bytes; those that no assignment below replaces, such
    // as the filler fields and the rest of unusedText, keep them. The step of 4 needs RECORD_SIZE
    // to be a multiple of 4, or the last word would run past the array.
    for (std::uint32_t offset = 0; offset < RECORD_SIZE; offset += 4) {
        const std::uint32_t word = drawRandomWord();
        // Lowest byte first, whatever the machine: 0x11223344 is stored as 44 33 22 11.
        for (int i = 0; i < 4; ++i) fill[offset + i] = static_cast<unsigned char>(word >> (8 * i));
    }
    fromRecord(fill);

    std::memcpy(gameName, GAME_NAME, sizeof GAME_NAME);
    std::memcpy(gameVersion, GAME_VERSION, sizeof GAME_VERSION);
    // Marks the record as having no id yet; load draws one.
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
    Record record;
    if (file.load(record.data(), RECORD_SIZE)) {
        RecordReader reader(record.data(), record.size(), true);
        walkRecord(*this, reader);
        repairLoadedValues();
    }
    // Outside the branch, so a first run without a file gets an id, as does a stored record that
    // holds 0.
    if (recordId == 0) recordId = drawRandomWord();
}

void Config::repairLoadedValues() {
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
        // A bad value goes to its default, not to the nearer bound: a stored musicVolume of 30
        // becomes 15, not 24.
        if (value < rule.min || value > rule.max) {
            value = rule.fallback;
            logFieldReset(rule.name);
        }
    }

    for (int i = 0; i < KEY_CODES; ++i) {
        if (keyCodes[i] < 0 || keyCodes[i] >= KEY_CODE_COUNT) {
            // The fallback is taken from the same position, so a bad keyCodes[3] returns to DIK_D
            // and the other bindings stay.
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

    // Stored bytes may hold no terminator, and a C string read would then run past the array.
    forceTerminator(gameName, sizeof gameName, "gameName");
    forceTerminator(gameVersion, sizeof gameVersion, "gameVersion");
    forceTerminator(unusedText, sizeof unusedText, "unusedText");
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        char* playerName = highScores[i].playerName;
        mendLoadedName(playerName, sizeof highScores[i].playerName, format("highScores[%d].playerName", i));
    }
}

bool Config::save() const {
    const Record record = toRecord();
    return file.save(record.data(), RECORD_SIZE);
}

void Config::resetHighScores() {
    const TimeStamp now;
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        HighScoreEntry& entry = highScores[i];
        entry.digest.clear();
        entry.playerName[0] = 0;
        // Falls with i, from 100000 at wave 10 to 70000 at wave 7 for i = 3, which gives the
        // descending order insertHighScore searches.
        entry.score = 100000 - 10000 * i;
        entry.wave = 10 - i;
        entry.difficulty = 0;
        entry.date = now;
    }
}

// Returns the place counted from 0, or -1 when the score does not beat the last entry. In a fresh
// table 85000 passes 100000 and 90000 and takes place 2; an equal score goes below the one already
// there.
int Config::insertHighScore(const char* name, int score, int wave, int difficultyPlayed, bool sign) {
    int place = 0;
    while (place < HIGH_SCORE_COUNT && highScores[place].score >= score) ++place;
    if (place == HIGH_SCORE_COUNT) return -1;

    // Works from the bottom up, so that each entry is copied before it is overwritten; the last
    // one drops out.
    for (int i = HIGH_SCORE_COUNT - 1; i > place; --i) highScores[i] = highScores[i - 1];

    HighScoreEntry& entry = highScores[place];
    entry.digest.clear();
    // Leaves room for the terminator; a null name is stored as an empty one, and a longer one is
    // cut.
    const std::size_t length = name != nullptr ? strnlen(name, sizeof entry.playerName - 1) : 0;
    if (length > 0) std::memcpy(entry.playerName, name, length);
    entry.playerName[length] = 0;
    entry.score = score;
    entry.wave = wave;
    entry.difficulty = difficultyPlayed;
    entry.date = TimeStamp();

    if (sign) {
        // Comes last because the signature covers the fields set above; changing one afterwards
        // would make it stale.
        entry.digest = entry.signature(HIGH_SCORE_SEED);
    } else {
        // Sets an unsigned new score apart from the cleared digest of the entries resetHighScores
        // makes.
        entry.digest.bytes[0] = 1;
    }
    return place;
}

JString Config::getCRASHLOGfile() { return crashFile(true, ".log"); }

JString Config::getCRASHSCREENSHOTfile() { return crashFile(true, ".jpg"); }

// Unlike the other two, asks for the path with bPortableFolder false.
JString Config::getCRASHNETTRAFFICfile() { return crashFile(false, ".net"); }
