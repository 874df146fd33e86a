/*
 * Fills a buffer with the whole of a named file at construction and frees it at destruction; an
 * empty name or a zero-length file leaves data null and size 0.
 */
#include "MemoryFile.h"

#include "ErrorManager.h"
#include "FileManager.h"
#include "Jov.h"

MemoryFile::MemoryFile(const JString& name) {
    if (name.empty()) return;
    std::uint32_t length = 0;
    auto stream = theJov->fileManager->open(name, &length);
    if (length == 0) return;
    data = new unsigned char[length];
    size = length;
    const std::int32_t got = stream->read(data, static_cast<std::int32_t>(length));
    if (got != static_cast<std::int32_t>(length)) {
        JOV_FATAL(format("File '%s' could not be read (%d of %u bytes).", name.c_str(), got, length));
    }
}

MemoryFile::~MemoryFile() {
    delete[] data;
    data = nullptr;
}
