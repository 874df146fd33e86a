#pragma once
// Death tests for the fatal-error sink: it prints its report on standard output and
// exits with status -1, while a death test reads standard error. The child process
// therefore sends its output to standard error before running the statement.
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

// The statement must end the program through the sink; its report must match
// the matcher (a regular expression or a gMock string matcher).
#define EXPECT_JOV_FATAL(statement, matcher)            \
    EXPECT_EXIT(                                        \
        {                                               \
            std::fflush(stdout);                        \
            dup2(STDERR_FILENO, STDOUT_FILENO);         \
            statement;                                  \
        },                                              \
        ::testing::ExitedWithCode(255), matcher)

// The same, with the report holding the text as it stands.
#define EXPECT_JOV_FATAL_TEXT(statement, text) EXPECT_JOV_FATAL(statement, ::testing::HasSubstr(text))
