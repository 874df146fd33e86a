#pragma once
// The program's text log, one file per run. Every line carries the
// milliseconds since the previous one, so the log doubles as a profile.
#include <cstdint>
#include <memory>
#include <mutex>

#include "FileStream.h"
#include "JString.h"
#include "RuntimeClass.h"

class Logger {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Opens (and truncates) the log and writes its three header lines. A log
    // that cannot be opened leaves the program running without one.
    Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    virtual ~Logger();

    // One record: "+ms\t" (or a lone tab for the first record and for one in
    // the same millisecond as the previous), the text and a line feed.
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Closes the log and copies it to the crash log; nothing is logged after.
    void copyToCrashLog();

    // The record for a text: "+" and the milliseconds since lastTick, or a
    // lone tab when lastTick is 0 or equals tick; the text follows.
    static JString makeRecord(std::uint32_t lastTick, std::uint32_t tick, const JString& text);

    JString path;
    std::unique_ptr<FileStream> stream;
    std::uint32_t lastTick = 0;

private:
    // A fatal error on the audio thread logs while the main thread may.
    std::mutex lock;
};

// Logs "function(): message" through the engine's log; does nothing while
// there is no engine or no log.
void logFunction(const char* function, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

#define JOV_LOG(function, ...) logFunction(function, __VA_ARGS__)
