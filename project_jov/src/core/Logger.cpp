#include "Logger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "FileStream.h"
#include "GameInfo.h"
#include "Jov.h"
#include "Platform.h"
#include "RegularFile.h"
#include "TimeStamp.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Logger, nullptr, nullptr)

namespace {

// The crash log is the one file a crash leaves; a crash that cannot write it
// says so where a person looking at the crash will see it.
void reportCrashLogFromSignal(const char* path) {
    static const char before[] = "The crash log '";
    static const char after[] = "' could not be written.\n";
    writeAllBytes(STDERR_FILENO, before, sizeof before - 1);
    writeAllBytes(STDERR_FILENO, path, std::strlen(path));
    writeAllBytes(STDERR_FILENO, after, sizeof after - 1);
}

// Reads the file into the other with the plain system calls, so that a
// signal handler may call it.
void copyFromSignal(const char* from, const char* to) {
    const int target = openRegularFile(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    if (target < 0) {
        reportCrashLogFromSignal(to);
        return;
    }
    const int source = openRegularFile(from, O_RDONLY | O_CLOEXEC);
    if (source >= 0) {
        char block[1024];
        for (;;) {
            const ssize_t n = read(source, block, sizeof block);
            if (n <= 0) break;
            writeAllBytes(target, block, static_cast<std::size_t>(n));
        }
        close(source);
    }
    close(target);
}

}  // namespace

Logger::Logger() : path(getAppDataPath(false) + GAME_NAME + ".log") {
    LogFile::Opening opening = LogFile::Opening::Failed;
    stream = LogFile::open(path, &opening);
    const int openError = errno;
    bOwnsFile = stream != nullptr;
    bToStandardError = !bOwnsFile;
    log("Application: %s version %s", GAME_NAME, GAME_VERSION);
    log("Log file: %s", path.c_str());
    log("Log date: %s UTC", TimeStamp().toString().c_str());
    if (opening == LogFile::Opening::InUse) {
        log("The log file is in use by another run of the program: this run's lines go to standard error.");
    } else if (!bOwnsFile) {
        log("The log file could not be opened (%s): its lines go to standard error.", openErrorText(openError).c_str());
    }
}

Logger::~Logger() = default;

void Logger::log(const char* fmt, ...) {
    std::lock_guard<std::mutex> guard(lock);
    if (!stream && !bToStandardError) {
        return;
    }
    JString text;
    va_list args;
    va_start(args, fmt);
    vformat(text, fmt, args);
    va_end(args);

    const std::uint32_t tick = getTicksMs();
    const JString record = makeRecord(lastTick, tick, text);
    if (stream) {
        stream->writeLine(record);
    } else {
        writeAllBytes(STDERR_FILENO, (record + "\n").c_str(), record.size() + 1);
    }
    lastTick = tick;
}

void Logger::flush() {
    std::lock_guard<std::mutex> guard(lock);
    if (stream) stream->flush();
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
    bToStandardError = false;
    const JString crashLog = getAppDataPath(true) + "crash." + GAME_NAME + ".log";
    // Without a file of its own the log's path holds an older run's log, or
    // another run's that is still writing it: not a word of it is ours, and
    // the crash log is left empty.
    const int error = bOwnsFile ? copyFile(path, crashLog) : FileStream(crashLog, FileStream::FILE_WRITE).error;
    if (error != 0) {
        std::fprintf(stderr, "The crash log '%s' could not be written: %s.\n", crashLog.c_str(),
                     openErrorText(error).c_str());
    }
}

void Logger::writeCrashNote(const char* note, std::size_t length, const char* crashLogPath) {
    // No lock: the crashed thread may hold it.
    if (LogFile* file = stream.get()) {
        file->flushFromSignal();
        file->writeFromSignal(note, length);
        copyFromSignal(path.c_str(), crashLogPath);
    } else if (bToStandardError) {
        const int target = openRegularFile(crashLogPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
        if (target < 0) {
            reportCrashLogFromSignal(crashLogPath);
            return;
        }
        writeAllBytes(target, note, length);
        close(target);
    }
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
