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
    // Only a regular file serves: a link, a folder, a pipe or a device in its
    // place leaves the lock Unavailable.
    explicit InstanceLock(const std::string& path);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    State state() const { return current; }
    // Why the lock is Unavailable (an errno, words by openErrorText).
    int failure() const { return error; }

private:
    int fd = -1;
    State current = State::Unavailable;
    int error = 0;
};
