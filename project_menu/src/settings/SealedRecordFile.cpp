#include "SealedRecordFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FileManager.h"
#include "GameInfo.h"
#include "Logger.h"
#include "Platform.h"

namespace {

// Earlier damaged copies are kept too: a file damaged again must not take
// the place of the copy of the first damage.
constexpr int DAMAGED_COPIES = 9;

bool pathExists(const JString& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The first of "<path>.damaged", "<path>.damaged.2" ... that is free, or
// empty when all are taken.
JString damagedPath(const JString& path) {
    for (int copy = 1; copy <= DAMAGED_COPIES; ++copy) {
        const JString candidate = copy == 1 ? path + ".damaged" : format("%s.damaged.%d", path.c_str(), copy);
        if (!pathExists(candidate)) return candidate;
    }
    return JString();
}

}  // namespace

SealedRecordFile::SealedRecordFile(const char* extension) : name(JString(GAME_NAME) + extension) {}

JString SealedRecordFile::path() const {
    const JString folder = getAppDataPath(true);
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool SealedRecordFile::load(void* record, std::uint32_t size) {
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
    const JString kept = damagedPath(file);
    if (kept.empty()) {
        bKeepAsItIs = true;
        JOV_LOG("load",
                "'%s' is damaged, and no name is left to keep it under; the defaults are used, and the file "
                "is left as it is.",
                file.c_str());
    } else if (std::rename(file.c_str(), kept.c_str()) != 0) {
        bKeepAsItIs = true;
        JOV_LOG("load",
                "'%s' is damaged and could not be kept as '%s' (%s); the defaults are used, and the file is "
                "left as it is.",
                file.c_str(), kept.c_str(), std::strerror(errno));
    } else {
        JOV_LOG("load", "'%s' is damaged; it is kept as '%s', and the defaults take its place.", file.c_str(),
                kept.c_str());
    }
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
