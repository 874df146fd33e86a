#pragma once
// The program's text log, one file per run. Every line carries the
// milliseconds since the previous one, so the log doubles as a profile.
// Without a file of its own (none could be opened, or another run of the
// program is writing it) its lines go to standard error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "JString.h"
#include "LogFile.h"
#include "RuntimeClass.h"

class Logger {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Opens (and truncates) the log and writes its three header lines. A log
    // that cannot be opened, or that another run holds, leaves the program
    // running with its lines on standard error.
    Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    virtual ~Logger();

    // One record: "+ms\t" (or a lone tab for the first record and for one in
    // the same millisecond as the previous), the text and a line feed.
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Writes out the buffered lines. Each frame ends with it, so the file
    // holds every line of the frames before: one who follows a run by its log
    // sees each line within a frame, and a killed run loses at most one
    // frame's lines.
    void flush();
    // Closes the log and copies it to the crash log; nothing is logged after.
    // Without a file of its own the crash log is left empty.
    void copyToCrashLog();
    // For a crash signal's handler (async-signal-safe): writes out the
    // buffered lines and the note, and copies the log to the crash log at the
    // path given; without a file of its own the crash log holds the note
    // alone. Does nothing once copyToCrashLog has run: the crash log is made.
    void writeCrashNote(const char* note, std::size_t length, const char* crashLogPath);

    // True while the lines go to standard error.
    bool toStandardError() const { return bToStandardError; }

    // The record for a text: "+" and the milliseconds since lastTick, or a
    // lone tab when lastTick is 0 or equals tick; the text follows.
    static JString makeRecord(std::uint32_t lastTick, std::uint32_t tick, const JString& text);

    JString path;
    std::unique_ptr<LogFile> stream;
    std::uint32_t lastTick = 0;

private:
    bool bOwnsFile = false;
    bool bToStandardError = false;
    // A fatal error on the audio thread logs while the main thread may.
    std::mutex lock;
};

// Logs "function(): message" through the engine's log; does nothing while
// there is no engine or no log.
void logFunction(const char* function, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

#define JOV_LOG(function, ...) logFunction(function, __VA_ARGS__)
