#include "Logger.h"

#include <cstdarg>

#include "GameInfo.h"
#include "Jov.h"
#include "Platform.h"
#include "TimeStamp.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Logger, nullptr, nullptr)

Logger::Logger() : path(getAppDataPath(false) + GAME_NAME + ".log") {
    auto file = std::make_unique<FileStream>(path, FileStream::FILE_WRITE);
    if (file->bOk) {
        stream = std::move(file);
    }
    log("Application: %s version %s", GAME_NAME, GAME_VERSION);
    log("Log file: %s", path.c_str());
    log("Log date: %s UTC", TimeStamp().toString().c_str());
}

Logger::~Logger() = default;

void Logger::log(const char* fmt, ...) {
    std::lock_guard<std::mutex> guard(lock);
    if (!stream) {
        return;
    }
    JString text;
    va_list args;
    va_start(args, fmt);
    vformat(text, fmt, args);
    va_end(args);

    const std::uint32_t tick = getTicksMs();
    stream->writeLine(makeRecord(lastTick, tick, text));
    lastTick = tick;
}

JString Logger::makeRecord(std::uint32_t lastTick, std::uint32_t tick, const JString& text) {
    if (lastTick == 0 || tick == lastTick) {
        return format("\t%s", text.c_str());
    }
    // Unsigned arithmetic keeps the difference right across the tick's wrap.
    const std::uint32_t elapsed = tick - lastTick;
    return format("+%lu\t%s", static_cast<unsigned long>(elapsed), text.c_str());
}

void Logger::copyToCrashLog() {
    std::lock_guard<std::mutex> guard(lock);
    if (stream) {
        stream->flush();
        stream.reset();
    }
    copyFile(path, getAppDataPath(true) + "crash." + GAME_NAME + ".log");
}

void logFunction(const char* function, const char* fmt, ...) {
    if (theJov == nullptr || theJov->logger == nullptr) {
        return;
    }
    JString message;
    va_list args;
    va_start(args, fmt);
    vformat(message, fmt, args);
    va_end(args);
    theJov->logger->log("%s(): %s", function, message.c_str());
}
