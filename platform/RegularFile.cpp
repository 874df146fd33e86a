#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// close(2) may change errno; the caller wants the reason the open failed.
int failWith(int fd, int error) {
    ::close(fd);
    errno = error;
    return -1;
}

}  // namespace

int openRegularFile(const char* path, int flags, mode_t mode) {
    const bool bWrites = (flags & O_ACCMODE) != O_RDONLY;
    const bool bTruncates = (flags & O_TRUNC) != 0;
    // A terminal in the file's place must not become the controlling one.
    int openFlags = (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY;
    if (bWrites || (flags & O_CREAT) != 0) openFlags |= O_NOFOLLOW;
    const int fd = ::open(path, openFlags, mode);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failWith(fd, errno);
    if (S_ISDIR(info.st_mode)) return failWith(fd, EISDIR);
    if (!S_ISREG(info.st_mode)) return failWith(fd, ENXIO);
    if ((flags & O_NONBLOCK) == 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return failWith(fd, errno);
    }
    if (bTruncates && bWrites && ::ftruncate(fd, 0) != 0) return failWith(fd, errno);
    return fd;
}

JString openErrorText(int error) {
    switch (error) {
        case ELOOP: return "a symbolic link is in its place";
        case EISDIR: return "a folder is in its place";
        case ENXIO: return "it is not a regular file: a pipe, socket or device is in its place";
        default: return std::strerror(error);
    }
}

void fillStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number: this one, as the ones below it are open.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}
