#include "FileStream.h"

#include <limits>

FileStream::FileStream(const JString& path, int mode) {
    if (mode & FILE_READ) {
        file.open(path, std::ios::in | std::ios::binary | std::ios::ate);
        if (file.is_open()) {
            std::streamoff end = file.tellg();
            // Files of 2 GiB and more are outside the range of size.
            if (end < 0) end = 0;
            if (end > std::numeric_limits<std::int32_t>::max()) end = std::numeric_limits<std::int32_t>::max();
            size = static_cast<std::int32_t>(end);
            file.seekg(0);
        }
    } else if (mode & FILE_WRITE) {
        file.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
    }
    bOk = file.is_open();
}

FileStream::~FileStream() = default;

std::int32_t FileStream::read(void* buffer, std::int32_t count) {
    if (!bOk) return -1;
    if (count <= 0) return 0;
    file.read(static_cast<char*>(buffer), count);
    return static_cast<std::int32_t>(file.gcount());
}

void FileStream::write(const void* data, std::int32_t count) {
    if (!bOk || count <= 0) return;
    file.write(static_cast<const char*>(data), count);
}

void FileStream::flush() {
    if (bOk) file.flush();
}

void FileStream::seek(std::int32_t position) {
    if (!bOk) return;
    // A read past the end leaves the stream failed; a seek starts afresh.
    file.clear();
    file.seekg(position);
}

void FileStream::writeLine(const JString& text) {
    if (!bOk) return;
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.put('\n');
}
