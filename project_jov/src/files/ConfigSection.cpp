/*
 * Reads typed settings from one section and stores the default wherever a key is missing or a
 * number is out of range. The readers share one path: the fallback without a configuration,
 * otherwise fill in a missing key, read it back and, for numbers, check the range.
 */
#include "ConfigSection.h"

#include "Logger.h"
#include "MemoryIniFile.h"

ConfigSection::ConfigSection(MemoryIniFile* configFile, const JString& name) : config(configFile), section(name) {}

void ConfigSection::logRepair(const char* key, const JString& heldText) {
    // The default is read back from the configuration, so callers store it before calling; config
    // must not be null here.
    JOV_LOG("ConfigSection", "[%s] %s='%s' is out of range: using the default %s.", section.c_str(), key,
            heldText.c_str(), config->getString(section, key).c_str());
}

JString ConfigSection::readString(const char* key, const JString& fallback) {
    if (config == nullptr) return fallback;
    if (!config->hasKey(section, key)) config->setString(section, key, fallback);
    return config->getString(section, key);
}

bool ConfigSection::readBool(const char* key, bool fallback) {
    if (config == nullptr) return fallback;
    if (!config->hasKey(section, key)) config->setBool(section, key, fallback);
    return config->getBool(section, key);
}

std::int32_t ConfigSection::readInt(const char* key, std::int32_t fallback, std::int32_t lowest, std::int32_t highest) {
    if (config == nullptr) return fallback;
    if (!config->hasKey(section, key)) config->setInt(section, key, fallback);
    const std::int32_t value = config->getInt(section, key);
    // With bounds 1 to 8 and fallback 4, a stored 8 is returned, while a stored 9 is replaced by 4
    // and logged.
    if (value >= lowest && value <= highest) return value;
    repairInt(key, fallback);
    return fallback;
}

double ConfigSection::readDouble(const char* key, double fallback, double lowest, double highest) {
    if (config == nullptr) return fallback;
    if (!config->hasKey(section, key)) config->setDouble(section, key, fallback);
    const double value = config->getDouble(section, key);
    // Written this way round, a value that is not a number fails the test too.
    if (value >= lowest && value <= highest) return value;
    const JString held = config->getString(section, key);
    config->setDouble(section, key, fallback);
    logRepair(key, held);
    return fallback;
}

void ConfigSection::repairInt(const char* key, std::int32_t fallback) {
    if (config == nullptr) return;
    // Taken before setInt overwrites it, as the log line shows the old text; an absent key gives
    // an empty one.
    const JString held = config->hasKey(section, key) ? config->getString(section, key) : JString();
    config->setInt(section, key, fallback);
    logRepair(key, held);
}
