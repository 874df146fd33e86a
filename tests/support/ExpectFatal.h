#pragma once
// Death tests for the fatal-error sink: it prints its report on standard output and
// exits with status -1, while a death test reads standard error. The child process
// therefore sends its output to standard error before running the statement.
#include <gtest/gtest.h>
#include <unistd.h>

#define EXPECT_JOV_FATAL(statement, regex) \
    EXPECT_EXIT(                           \
        {                                  \
            dup2(2, 1);                    \
            statement;                     \
        },                                 \
        ::testing::ExitedWithCode(255), regex)
