#pragma once
// One run of the program per application-data folder. Two runs on the same
// folder would each save their settings, profiles and scores over the
// other's at exit; the lock file's lock is held for the whole run and the
// system drops it with the process, however that ends.
#include <string>

class InstanceLock {
public:
    enum class State {
        Held,         // this run holds the lock
        Busy,         // another run holds it
        Unavailable,  // the lock file cannot be made or locked: nothing is known
    };

    // Creates the file when needed and tries to lock it, without waiting.
    explicit InstanceLock(const std::string& path);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    State state() const { return current; }

private:
    int fd = -1;
    State current = State::Unavailable;
};
