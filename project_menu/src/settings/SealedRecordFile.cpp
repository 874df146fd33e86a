/*
 * Loads and saves one sealed record, and lets the outcome of the load decide whether a later save
 * may replace the file. The two are tied by bKeepAsItIs, which load() sets and save() obeys.
 */
#include "SealedRecordFile.h"

#include <cstring>

#include "DamagedFile.h"
#include "FileManager.h"
#include "GameInfo.h"
#include "Logger.h"
#include "Platform.h"

SealedRecordFile::SealedRecordFile(const char* extension) : name(JString(GAME_NAME) + extension) {}

JString SealedRecordFile::path() const {
    const JString folder = getAppDataPath(true);
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool SealedRecordFile::load(void* record, std::uint32_t size) {
    // Each load judges the file afresh; a missing or valid file leaves saving allowed.
    bKeepAsItIs = false;
    const FileManager::SealedRead read =
        FileManager::readSealedFile(getAppDataPath(true), name, GAME_VERSION, record, size);
    const JString file = path();
    switch (read.outcome) {
        case FileManager::SealedRead::LOADED: return true;
        case FileManager::SealedRead::MISSING: return false;
        case FileManager::SealedRead::UNREADABLE:
            bKeepAsItIs = true;
            JOV_LOG("load", "'%s' could not be read (%s); the defaults are used, and the file is left as it is.",
                    file.c_str(), std::strerror(read.error));
            return false;
        case FileManager::SealedRead::DAMAGED: break;
    }
    // Once the damaged file is kept, a save may write a new one in its place. If keeping it fails,
    // the flag stops save() from overwriting the only copy. Either way the caller gets false and
    // stays with its defaults.
    if (!DamagedFile::keep(file, "load", JString())) bKeepAsItIs = true;
    return false;
}

bool SealedRecordFile::save(const void* record, std::uint32_t size) const {
    const JString file = path();
    if (bKeepAsItIs) {
        JOV_LOG("save", "'%s' was there but could not be read or kept, so it is not replaced.", file.c_str());
        return false;
    }
    if (FileManager::saveSealedFile(getAppDataPath(true), name, GAME_VERSION, record, size)) return true;
    JOV_LOG("save", "Could not write '%s'; the previous file stays in place.", file.c_str());
    return false;
}
