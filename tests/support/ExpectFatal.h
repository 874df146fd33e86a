#pragma once
// Death tests for the fatal-error sink: it prints its report on standard output and
// exits with status -1, while a death test reads standard error. The child process
// therefore sends its output to standard error before running the statement.
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

// The statement must end the program through the sink; its report must match
// the matcher (a regular expression or a gMock string matcher).
#define EXPECT_JOV_FATAL(statement, matcher)    \
    EXPECT_EXIT(                                \
        {                                       \
            std::fflush(stdout);                \
            dup2(STDERR_FILENO, STDOUT_FILENO); \
            statement;                          \
        },                                      \
        ::testing::ExitedWithCode(255), matcher)

// The same, with the report holding the text as it stands.
#define EXPECT_JOV_FATAL_TEXT(statement, text) EXPECT_JOV_FATAL(statement, ::testing::HasSubstr(text))

// How a process that crashed by the signal ends after the crash handler has
// passed it on: by the signal itself, or, for the faults AddressSanitizer
// takes over (SIGSEGV, SIGBUS, SIGFPE), through its report and its exit status.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SANITIZER_REPORTS_FAULTS = true;
#else
inline constexpr bool SANITIZER_REPORTS_FAULTS = false;
#endif
inline bool sanitizerTakes(int signalNumber) {
    return SANITIZER_REPORTS_FAULTS && (signalNumber == SIGSEGV || signalNumber == SIGBUS || signalNumber == SIGFPE);
}
inline std::function<bool(int)> endedByCrashSignal(int signalNumber) {
    if (sanitizerTakes(signalNumber)) return ::testing::ExitedWithCode(1);
    return ::testing::KilledBySignal(signalNumber);
}
// What the crash leaves on standard error: the handler's line, and the
// sanitizer's report where it takes the signal over.
inline ::testing::Matcher<const std::string&> crashOutput(int signalNumber, const std::string& text) {
    if (sanitizerTakes(signalNumber)) {
        return ::testing::AllOf(::testing::HasSubstr(text), ::testing::HasSubstr("AddressSanitizer"));
    }
    return ::testing::HasSubstr(text);
}
