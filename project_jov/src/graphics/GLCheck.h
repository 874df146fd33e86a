#pragma once
// OpenGL error checks after the calls that create, bind or fill textures: an
// error ends the program through the fatal-error sink, with the error's name
// as the reason and the call's text as the statement.
#include <GL/gl.h>

#include "ErrorManager.h"

inline void checkGLError(const char* statement, const char* function, const char* file, int line) {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d",
                            ErrorManager::getGLErrorString(error).c_str(), statement, function, file, line);
}

// Runs the call, then checks with the call's own text as the statement.
#define JOV_GL_CHECK(call)                                 \
    do {                                                   \
        call;                                              \
        checkGLError(#call, __func__, __FILE__, __LINE__); \
    } while (0)
