#pragma once
// Runs one OpenGL call and ends the program through the fatal-error sink when
// OpenGL reports an error right after it: the error's name is the reason and
// the call's own text the statement.
#include <GL/gl.h>

#include "ErrorManager.h"

#define JOV_GL_CHECK(call)                                                                                \
    do {                                                                                                  \
        call;                                                                                             \
        const GLenum jovGlError = glGetError();                                                           \
        if (jovGlError != GL_NO_ERROR)                                                                    \
            ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d",       \
                                ErrorManager::getGLErrorString(int(jovGlError)).c_str(), #call, __func__, \
                                __FILE__, __LINE__);                                                      \
    } while (0)
