#pragma once
// A signal that ends a blocking HTTP call from another thread. The call waits
// on this descriptor beside its socket, so a cancel wakes it at once, whether
// it is connecting, sending or reading.
#include <atomic>

class HttpCancel {
public:
    HttpCancel();
    ~HttpCancel();
    HttpCancel(const HttpCancel&) = delete;
    HttpCancel& operator=(const HttpCancel&) = delete;

    // Safe from any thread, any number of times.
    void cancel();
    bool isCancelled() const { return bCancelled.load(std::memory_order_acquire); }
    // Readable once cancelled; -1 when the descriptor could not be made, in
    // which case a cancel is only seen between waits.
    int descriptor() const { return fd; }

private:
    int fd;
    std::atomic<bool> bCancelled{false};
};
