#include "CrashSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>

#include "GameInfo.h"
#include "LogFile.h"
#include "Logger.h"
#include "Platform.h"

namespace {

struct CrashSignal {
    int number;
    const char* name;
};
constexpr CrashSignal SIGNALS[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};
constexpr int SIGNAL_COUNT = sizeof SIGNALS / sizeof SIGNALS[0];

std::atomic<Logger*> crashLogger{nullptr};
char crashLogPath[4096];
struct sigaction previous[SIGNAL_COUNT];
bool installed = false;
volatile sig_atomic_t handling = 0;

// A stack overflow leaves no room on the thread's own stack for the handler.
alignas(16) char alternateStack[64 * 1024];

// A bounded text builder that makes no allocation.
class Note {
public:
    void add(const char* text) {
        while (*text != '\0' && length < sizeof bytes) bytes[length++] = *text++;
    }
    void add(const Note& other) {
        for (std::size_t i = 0; i < other.length && length < sizeof bytes; ++i) bytes[length++] = other.bytes[i];
    }
    void add(unsigned number) {
        char digits[12];
        int count = 0;
        do {
            digits[count++] = char('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count > 0 && length < sizeof bytes) bytes[length++] = digits[--count];
    }
    char bytes[256];
    std::size_t length = 0;
};

const char* nameOf(int number) {
    for (const CrashSignal& s : SIGNALS) {
        if (s.number == number) return s.name;
    }
    return "?";
}

int indexOf(int number) {
    for (int i = 0; i < SIGNAL_COUNT; ++i) {
        if (SIGNALS[i].number == number) return i;
    }
    return -1;
}

void onCrashSignal(int number, siginfo_t* info, void*) {
    // A second crash signal while the first is handled only ends the process.
    if (handling == 0) {
        handling = 1;
        Note what;
        what.add("Crashed by signal ");
        what.add(unsigned(number));
        what.add(" (");
        what.add(nameOf(number));
        what.add(").");
        if (Logger* logger = crashLogger.load()) {
            Note line;
            line.add("\tcrashSignal(): ");
            line.add(what);
            line.add("\n");
            logger->writeCrashNote(line.bytes, line.length, crashLogPath);
        }
        Note out;
        out.add("*** ERROR *** ");
        out.add(what);
        out.add("\n");
        writeAllBytes(STDERR_FILENO, out.bytes, out.length);
    }
    // The signal goes on to whoever had it before: the default action, which
    // ends the process by the signal, or a sanitizer's handler with its own
    // report. A fault raised by an instruction meets it when the instruction
    // runs again on return, with its true context; a signal sent by a process
    // is sent again. The signal is not blocked inside this handler.
    const int index = indexOf(number);
    struct sigaction next = {};
    if (index >= 0) next = previous[index];
    if (index < 0 || next.sa_handler == SIG_IGN) {
        next = {};
        next.sa_handler = SIG_DFL;
    }
    sigaction(number, &next, nullptr);
    if (info == nullptr || info->si_code <= 0) raise(number);
}

}  // namespace

void CrashSignals::install(Logger* logger) {
    const JString path = getAppDataPath(true) + "crash." + GAME_NAME + ".log";
    const std::size_t length = path.size() < sizeof crashLogPath - 1 ? path.size() : sizeof crashLogPath - 1;
    std::memcpy(crashLogPath, path.c_str(), length);
    crashLogPath[length] = '\0';
    crashLogger = logger;

    stack_t current;
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        stack_t stack = {};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action = {};
    action.sa_sigaction = onCrashSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    for (int i = 0; i < SIGNAL_COUNT; ++i) {
        sigaction(SIGNALS[i].number, &action, installed ? nullptr : &previous[i]);
    }
    installed = true;
}

void CrashSignals::uninstall() {
    if (!installed) return;
    for (int i = 0; i < SIGNAL_COUNT; ++i) sigaction(SIGNALS[i].number, &previous[i], nullptr);
    installed = false;
    crashLogger = nullptr;
}
