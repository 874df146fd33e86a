#pragma once
// The log's file, written through its descriptor from a buffer of its own:
// a crash by signal can still write out the lines that the buffer holds,
// which a library stream cannot promise inside a signal handler. The file
// is locked while it is open, so that a second run of the program never
// empties or mixes into the log that a first run is writing.
#include <csignal>
#include <cstddef>
#include <memory>

#include "JString.h"

class LogFile {
public:
    enum class Opening { Opened, Failed, InUse };

    // Opens the file for writing (created with mode 0644), takes an exclusive
    // lock on it and only then empties it. Null when the file cannot be
    // opened (errno says why: a link, a folder, a pipe or a device in its
    // place is refused), or when another open file description holds the
    // lock (InUse).
    static std::unique_ptr<LogFile> open(const JString& path, Opening* opening);

    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    // Writes out what is buffered and closes the file, releasing the lock.
    ~LogFile();

    // The text's bytes and one line feed, buffered.
    void writeLine(const JString& text);
    void flush();

    // For a signal handler (async-signal-safe): writes out the buffer, then
    // the bytes given, straight to the file.
    void flushFromSignal();
    void writeFromSignal(const char* bytes, std::size_t count);

    static constexpr std::size_t BUFFER_SIZE = 8192;

private:
    explicit LogFile(int descriptor);
    void writeOut(const char* bytes, std::size_t count);

    int fd;
    char buffer[BUFFER_SIZE];
    // Raised only after the bytes are in place, so that a handler that
    // interrupts a line writes whole lines.
    volatile std::sig_atomic_t used = 0;
};

// Writes all bytes to the descriptor, retrying after interruptions; a write
// that fails otherwise is given up (log lines are not checked). Safe in a
// signal handler.
void writeAllBytes(int fd, const char* bytes, std::size_t count);
