#pragma once
// The settings record that a ProgramRun's program saved (Dodazed.hst), read
// as its bytes, for whole-program tests that look at what a run kept.
//
// Header only, like ProgramRun.h.
#include <cstddef>
#include <cstdint>

#include "FileManager.h"
#include "ProgramRun.h"

namespace testsupport {

struct SavedSettings {
    static constexpr std::uint32_t SIZE = 864;
    // Key codes interleaved by player: action a of player p at 0x308 + 4 (2a + p).
    static constexpr std::size_t KEY_CODES = 0x308;
    static constexpr int ACTIONS = 6;
    static constexpr int ACTION_LEFT = 0;
    static constexpr int ACTION_FIRE = 4;
    static constexpr int ACTION_MISSILE = 5;

    static std::size_t keyOffset(int player, int action) { return KEY_CODES + 4 * std::size_t(2 * action + player); }

    std::int32_t at(std::size_t offset) const {
        return std::int32_t(std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
                            std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24);
    }
    void set(std::size_t offset, std::int32_t value) {
        for (int i = 0; i < 4; ++i) bytes[offset + std::size_t(i)] = std::uint8_t(std::uint32_t(value) >> (8 * i));
    }

    unsigned char bytes[SIZE] = {};
    bool loaded = false;
};

inline SavedSettings loadSavedSettings(const ProgramRun& run) {
    SavedSettings record;
    record.loaded =
        FileManager::loadSealedFile(run.appData + "/2.80", "Dodazed.hst", "2.80", record.bytes, SavedSettings::SIZE);
    return record;
}

inline bool saveSettings(const ProgramRun& run, const SavedSettings& record) {
    return FileManager::saveSealedFile(run.appData + "/2.80", "Dodazed.hst", "2.80", record.bytes, SavedSettings::SIZE);
}

}  // namespace testsupport
