#pragma once
// The fixed-function state the draws change (texturing, blending with the
// alpha test, the texture environment mode, the bound texture and the vertex
// arrays), as last given to OpenGL. A draw asks for the state it needs and
// OpenGL hears only of what differs: the software driver rebuilds its whole
// pipeline after any change, so switching a mode away and back around every
// draw cost more than the drawing. The graphics device owns one; every draw
// path sets this state through it and nowhere else.
#include <GL/gl.h>

struct Vertex;

class RenderStateCache {
public:
    // Puts OpenGL into the resting state (texturing on, blending and the
    // alpha test on, modulate) and records it; the bound texture and the
    // vertex arrays are set again at their next use. For a new context.
    void reset();

    void setTexturing(bool on);
    // Blending with GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA and the alpha test
    // GL_NOTEQUAL 0, on or off together.
    void setBlending(bool on);
    void setTextureMode(GLenum mode);
    void bindTexture(GLuint name);
    // A name about to be deleted: OpenGL unbinds it, and a new texture may
    // get the same name.
    void forgetTexture(GLuint name);
    // The interleaved vertex arrays start at vertices.
    void setVertices(const Vertex* vertices);

    // The texture mode that the next blended textured draw uses: the
    // renderable being drawn chooses it by its colour, and it falls back to
    // modulate after the renderable. OpenGL hears of it at the draw.
    void requestTextureMode(GLenum mode) { requestedMode = mode; }
    GLenum requestedTextureMode() const { return requestedMode; }

    bool texturing() const { return texturingOn; }
    bool blending() const { return blendingOn; }
    GLenum textureMode() const { return mode; }
    // 0 when unknown (after a reset) or when nothing is bound.
    GLuint boundTexture() const { return bound; }

private:
    bool texturingOn = true;
    bool blendingOn = true;
    GLenum mode = GL_MODULATE;
    GLenum requestedMode = GL_MODULATE;
    GLuint bound = 0;
    bool boundKnown = false;
    const Vertex* arrays = nullptr;
};
