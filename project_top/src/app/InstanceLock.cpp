/*
 * Takes an exclusive lock on the file without waiting and keeps the descriptor open for the
 * object's life.
 */
#include "InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "RegularFile.h"

InstanceLock::InstanceLock(const std::string& path) {
    // Never truncated: a run that finds the lock taken changes nothing.
    fd = openRegularFile(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        current = State::Held;
        return;
    }
    error = errno;
    if (error == EWOULDBLOCK) current = State::Busy;
    // The errno is saved above because close may change it; -1 keeps the destructor from closing
    // again.
    close(fd);
    fd = -1;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) close(fd);
}
