/*
 * Holds log lines in a fixed buffer and writes them to a locked file descriptor. writeLine fills
 * the buffer and empties it when the next line does not fit; flush, the destructor and
 * flushFromSignal empty it through writeOut. The used count is the state they share with a signal
 * handler.
 */
#include "LogFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "RegularFile.h"

void writeAllBytes(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

std::unique_ptr<LogFile> LogFile::open(const JString& path, Opening* opening) {
    *opening = Opening::Failed;
    // Not truncated yet: the file may be another run's, still being written.
    const int fd = openRegularFile(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        *opening = Opening::InUse;
        return nullptr;
    }
    // A file system without locks leaves the file unlocked; the log is
    // written all the same.
    if (ftruncate(fd, 0) != 0) {
        // close may overwrite errno, which the caller reads for the reason.
        const int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    *opening = Opening::Opened;
    return std::unique_ptr<LogFile>(new LogFile(fd));
}

LogFile::LogFile(int descriptor) : fd(descriptor) {}

LogFile::~LogFile() {
    flush();
    ::close(fd);
}

void LogFile::writeLine(const JString& text) {
    const std::size_t length = text.size() + 1;
    std::size_t at = static_cast<std::size_t>(used);
    // With 8000 bytes held, a 300-byte line would reach 8300, past 8192, so the buffer goes out
    // first.
    if (at + length > BUFFER_SIZE) {
        flush();
        at = 0;
    }
    // Too long even for the empty buffer; the flush above has already run, so the lines stay in
    // order.
    if (length > BUFFER_SIZE) {
        writeOut(text.data(), text.size());
        writeOut("\n", 1);
        return;
    }
    std::memcpy(buffer + at, text.data(), text.size());
    buffer[at + text.size()] = '\n';
    used = static_cast<std::sig_atomic_t>(at + length);
}

void LogFile::flush() {
    const std::size_t count = static_cast<std::size_t>(used);
    if (count == 0) return;
    writeOut(buffer, count);
    // Cleared after the write, so a signal in between repeats lines instead of losing them.
    used = 0;
}

void LogFile::flushFromSignal() {
    const std::size_t count = static_cast<std::size_t>(used);
    used = 0;
    writeOut(buffer, count);
}

void LogFile::writeFromSignal(const char* bytes, std::size_t count) { writeOut(bytes, count); }

void LogFile::writeOut(const char* bytes, std::size_t count) { writeAllBytes(fd, bytes, count); }
