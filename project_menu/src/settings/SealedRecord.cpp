#include "SealedRecord.h"

#include <cstring>

#include "Logger.h"
#include "OutsideText.h"

void logFieldReset(const JString& field) {
    JOV_LOG("load", "'%s' held a value this program never writes; it is back to its default.", field.c_str());
}

void forceTerminator(char* text, std::size_t size, const JString& field) {
    if (std::memchr(text, 0, size) != nullptr) return;
    text[size - 1] = 0;
    logFieldReset(field);
}

void mendLoadedName(char* text, std::size_t size, const JString& field) {
    forceTerminator(text, size, field);
    const JString clean = filterOutsideText(text);
    if (std::strcmp(clean.c_str(), text) == 0) return;
    // The clean name is never longer; what stood after it is left as the record's tail.
    std::memcpy(text, clean.c_str(), clean.size() + 1);
    JOV_LOG("load", "'%s' held bytes that are no text; they were dropped.", field.c_str());
}
