#include "Platform.h"

#include <SDL.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "FileStream.h"
#include "GameInfo.h"

namespace {
constexpr char PORTABLE_VARIABLE[] = "U3_APP_DATA_PATH";

// SDL 1.2 counts its ticks on the wall clock, which a time service or a
// person may step back or forth while the program runs: a step back of an
// hour would stall every timed state for that hour. The monotonic clock
// moves with real time only.
std::uint64_t monotonicMs() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u;
}

// The monotonic reading at which the ticks started; until then they count
// from the clock's own origin, as SDL's did before its first initialisation.
std::atomic<std::uint64_t> tickOrigin{0};
}  // namespace

JString getApplicationSupportPath() {
    JString path(".");
    if (const char* home = std::getenv("HOME")) {
        path = JString(home) + "/Library";
        makeDirectory(path);
        path += "/Application Support";
        makeDirectory(path);
    }
    return path;
}

bool hasPortableDataPath() { return std::getenv(PORTABLE_VARIABLE) != nullptr; }

JString getAppDataPath(bool bPortableFolder) {
    const char* portable = std::getenv(PORTABLE_VARIABLE);
    if (!portable) {
        JString path = getApplicationSupportPath();
        for (const char* level : {GAME_MAKER, GAME_NAME, GAME_VERSION}) {
            path += "/";
            path += level;
            makeDirectory(path);
        }
        return path + "/";
    }
    if (!bPortableFolder) return "./";
    JString path = JString(portable) + "/" + GAME_VERSION;
    makeDirectory(path);
    return path + "/";
}

JString getWorkingFolderPath() { return JString(); }

void exitProgram() { std::exit(-1); }

void startTicks() {
    std::uint64_t unset = 0;
    tickOrigin.compare_exchange_strong(unset, monotonicMs());
}

std::uint32_t getTicksMs() { return static_cast<std::uint32_t>(monotonicMs() - tickOrigin.load()); }

void delayMs(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }

void printError(const JString& message) {
    std::printf("*** ERROR *** %s\n", message.c_str());
    std::fflush(stdout);
}

int deleteFile(const JString& path) { return std::remove(path.c_str()); }

int renameFile(const JString& from, const JString& to) { return std::rename(from.c_str(), to.c_str()); }

int makeDirectory(const JString& path) { return mkdir(path.c_str(), 0755); }

bool isFileReadable(const JString& path) { return FileStream(path, FileStream::FILE_READ).bOk; }

int copyFile(const JString& from, const JString& to) {
    FileStream source(from, FileStream::FILE_READ);
    FileStream target(to, FileStream::FILE_WRITE);
    if (!target.bOk) return target.error;
    if (!source.bOk) return 0;
    char block[1024];
    for (std::int32_t copied = 0; copied < source.size;) {
        std::int32_t n = source.read(block, sizeof block);
        // A file that shrank under us ends the copy instead of looping.
        if (n <= 0) break;
        target.write(block, n);
        copied += n;
    }
    return 0;
}
