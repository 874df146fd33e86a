#pragma once
// The assertion form of the fatal-error sink with the statement given as
// text: for checks whose message names a statement the preprocessor would
// rewrite (NULL) or that the code tests in another way.
#include "ErrorManager.h"

#define JOV_ASSERT_TEXT(expr, statement)                                                            \
    do {                                                                                            \
        if (!(expr)) {                                                                              \
            ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d", \
                                "Assertion failed.", statement, __func__, __FILE__, __LINE__);      \
        }                                                                                           \
    } while (0)
