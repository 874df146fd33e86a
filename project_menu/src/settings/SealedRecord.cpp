#include "SealedRecord.h"

#include <cstring>

#include "FileManager.h"
#include "GameInfo.h"
#include "Logger.h"
#include "Platform.h"

namespace {

JString fileName(const char* extension) {
    return JString(GAME_NAME) + extension;
}

}  // namespace

bool saveSealedRecord(const char* extension, const void* record, std::uint32_t size) {
    const JString folder = getAppDataPath(true);
    if (FileManager::saveSealedFile(folder, fileName(extension), GAME_VERSION, record, size)) return true;
    JOV_LOG("save", "Could not write '%s%s'; the previous file stays in place.", folder.c_str(),
            fileName(extension).c_str());
    return false;
}

bool loadSealedRecord(const char* extension, void* record, std::uint32_t size) {
    return FileManager::loadSealedFile(getAppDataPath(true), fileName(extension), GAME_VERSION, record, size);
}

void logFieldReset(const JString& field) {
    JOV_LOG("load", "'%s' held a value this program never writes; it is back to its default.", field.c_str());
}

void forceTerminator(char* text, std::size_t size, const JString& field) {
    if (std::memchr(text, 0, size) != nullptr) return;
    text[size - 1] = 0;
    logFieldReset(field);
}
