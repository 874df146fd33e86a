#include "HttpCancel.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

HttpCancel::HttpCancel() : fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

HttpCancel::~HttpCancel() {
    if (fd >= 0) close(fd);
}

void HttpCancel::cancel() {
    bCancelled.store(true, std::memory_order_release);
    if (fd >= 0) {
        const std::uint64_t one = 1;
        // The counter only has to become non-zero; a full counter already is.
        [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
    }
}
