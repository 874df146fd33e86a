#include "SafeFileWriter.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

SafeFileWriter::SafeFileWriter(const JString& targetPath) : target(targetPath) {
    // A content that lives in memory only has no file to replace.
    if (target.empty()) return;
    std::vector<char> pattern(targetPath.begin(), targetPath.end());
    const char suffix[] = ".tmp-XXXXXX";
    pattern.insert(pattern.end(), suffix, suffix + sizeof(suffix));
    fd = mkstemp(pattern.data());
    if (fd < 0) return;
    temporary = pattern.data();
    // mkstemp makes the file private; a replaced file keeps its own mode.
    struct stat existing;
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    if (fchmod(fd, mode) != 0) bFailed = true;
}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

void SafeFileWriter::discard() {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
    if (!temporary.empty()) {
        unlink(temporary.c_str());
        temporary.clear();
    }
    bFailed = true;
}

bool SafeFileWriter::write(const void* data, std::size_t count) {
    if (!isOk()) return false;
    const char* bytes = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            bFailed = true;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SafeFileWriter::writeLine(const JString& text) {
    return write(text.data(), text.size()) && write("\n", 1);
}

bool SafeFileWriter::commit() {
    if (!isOk()) {
        discard();
        return false;
    }
    const bool synced = fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    fd = -1;
    if (!synced || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        discard();
        return false;
    }
    temporary.clear();
    return true;
}

bool SafeFileWriter::writeFile(const JString& targetPath, const void* data, std::size_t count) {
    SafeFileWriter writer(targetPath);
    writer.write(data, count);
    return writer.commit();
}
