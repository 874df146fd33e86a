/*
 * Puts a stdio stream on a descriptor that openRegularFile supplies. The constructor settles the
 * outcome: it sets bOk as its last step or leaves an errno value in error, and every later
 * operation tests bOk before using file. The direction is fixed at opening, so a read from a
 * writing stream or a write to a reading one does nothing.
 */
#include "FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "RegularFile.h"

FileStream::FileStream(const JString& path, int mode) {
    int fd = -1;
    if (mode & FILE_READ) {
        fd = openRegularFile(path.c_str(), O_RDONLY | O_CLOEXEC);
    } else if (mode & FILE_WRITE) {
        bWriting = true;
        fd = openRegularFile(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    } else {
        error = EINVAL;
        return;
    }
    if (fd < 0) {
        error = errno;
        return;
    }
    if (!bWriting) {
        struct stat info {};
        if (::fstat(fd, &info) == 0) {
            // Files of 2 GiB and more are outside the range of size.
            const auto end = static_cast<std::uint64_t>(info.st_size);
            const auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
            size = static_cast<std::int32_t>(end > largest ? largest : end);
        }
    }
    file = ::fdopen(fd, bWriting ? "wb" : "rb");
    if (file == nullptr) {
        // Saved before close, which may change errno.
        error = errno;
        ::close(fd);
        // fstat may already have set the length.
        size = 0;
        return;
    }
    bOk = true;
}

FileStream::~FileStream() {
    // fclose writes out what is still buffered and also closes the descriptor, which belongs to
    // file since fdopen.
    if (file != nullptr) std::fclose(file);
}

std::int32_t FileStream::read(void* buffer, std::int32_t count) {
    // -1 means the file never opened; 0 covers end of file, a count below 1 and a stream opened
    // for writing.
    if (!bOk) return -1;
    if (count <= 0 || bWriting) return 0;
    return static_cast<std::int32_t>(std::fread(buffer, 1, static_cast<std::size_t>(count), file));
}

void FileStream::write(const void* data, std::int32_t count) {
    if (!bOk || !bWriting || count <= 0) return;
    std::fwrite(data, 1, static_cast<std::size_t>(count), file);
}

void FileStream::flush() {
    if (bOk) std::fflush(file);
}

void FileStream::seek(std::int32_t position) {
    if (!bOk) return;
    // A read past the end leaves the stream at its end; a seek starts afresh.
    std::clearerr(file);
    std::fseek(file, position, SEEK_SET);
}

void FileStream::writeLine(const JString& text) {
    if (!bOk || !bWriting) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
}
