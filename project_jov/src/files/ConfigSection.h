#pragma once
// One section of the user configuration, read the engine's way: a missing
// key is first written with its default, then the value is read back, so a
// present value wins. The user may have put anything there, so every number
// is checked against the range its reader can work with; a value outside it
// (or no number at all where zero is not allowed) is logged with the key and
// the default, and the default replaces it in the configuration, so the next
// save keeps the repair. Without a configuration every key reads its default.
#include <cstdint>

#include "JString.h"

class MemoryIniFile;

class ConfigSection {
public:
    ConfigSection(MemoryIniFile* config, const JString& section);

    JString readString(const char* key, const JString& fallback);
    bool readBool(const char* key, bool fallback);
    // lowest and highest are allowed values themselves.
    std::int32_t readInt(const char* key, std::int32_t fallback, std::int32_t lowest, std::int32_t highest);
    double readDouble(const char* key, double fallback, double lowest, double highest);

    // Puts the default in place of a value the reader found unusable only
    // once it tried it (a device that refuses it), with the same log line.
    void repairInt(const char* key, std::int32_t fallback);

private:
    // Names the key, the value it held and the default now in its place.
    void logRepair(const char* key, const JString& heldText);

    MemoryIniFile* config;
    JString section;
};
