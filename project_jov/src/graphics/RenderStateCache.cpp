/*
 * Remembers the OpenGL state it last set and skips calls that would repeat it. After a new context
 * is made, reset must run before the other setters, which would otherwise compare against stale
 * values and leave OpenGL unchanged.
 */
#include "RenderStateCache.h"

#include "Vertex.h"

void RenderStateCache::reset() {
    glEnable(GL_TEXTURE_2D);
    texturingOn = true;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_NOTEQUAL, 0);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    blendingOn = true;
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    mode = GL_MODULATE;
    requestedMode = GL_MODULATE;
    bound = 0;
    // This forces the next bindTexture through to OpenGL, even for name 0.
    boundKnown = false;
    arrays = nullptr;
}

void RenderStateCache::setTexturing(bool on) {
    if (on == texturingOn) return;
    if (on)
        glEnable(GL_TEXTURE_2D);
    else
        glDisable(GL_TEXTURE_2D);
    texturingOn = on;
}

void RenderStateCache::setBlending(bool on) {
    if (on == blendingOn) return;
    if (on) {
        glEnable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
    } else {
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
    }
    blendingOn = on;
}

void RenderStateCache::setTextureMode(GLenum newMode) {
    if (newMode == mode) return;
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(newMode));
    mode = newMode;
}

void RenderStateCache::bindTexture(GLuint name) {
    if (boundKnown && name == bound) return;
    glBindTexture(GL_TEXTURE_2D, name);
    bound = name;
    boundKnown = true;
}

void RenderStateCache::forgetTexture(GLuint name) {
    // Deleting the bound texture makes OpenGL bind 0, so 0 is a known value here, and a new
    // texture with the same name gets bound properly.
    if (boundKnown && name == bound) bound = 0;
}

void RenderStateCache::setVertices(const Vertex* vertices) {
    // Comparing the address is enough: OpenGL reads client arrays at the draw, so new contents at
    // the same place need no call.
    if (vertices == arrays) return;
    glInterleavedArrays(GL_T2F_C4UB_V3F, 0, vertices);
    arrays = vertices;
}
