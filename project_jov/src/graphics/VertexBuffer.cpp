#include "VertexBuffer.h"

#include <GL/gl.h>

#include "ErrorManager.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Texture.h"

JOV_IMPLEMENT_RUNTIME_CLASS(VertexBuffer, JovBase::staticRuntimeClass(), (createRuntimeObject<BasicLink, VertexBuffer>))

namespace {

const GLenum PRIMITIVES[6] = {GL_POINTS, GL_LINES, GL_LINE_STRIP, GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN};

constexpr int DEBUG_OUTLINE = 0x08;
constexpr int DEBUG_OVERDRAW = 0x40;

}  // namespace

VertexBuffer::VertexBuffer(int n) { resize(n); }

VertexBuffer::~VertexBuffer() = default;

void VertexBuffer::resize(int n) {
    if (n == vertexCount) return;
    vertices.reset(n > 0 ? new Vertex[size_t(n)] : nullptr);
    vertexCount = n > 0 ? n : 0;
}

void VertexBuffer::commit() { theJov->statVBufferWrites++; }

void VertexBuffer::setColor(JColor color, bool force) {
    if (vertexCount <= 0) return;
    if (!force && theJov->graphics->bTFACTORSupport) {
        vertices[0].color = color;
        return;
    }
    if (!force && vertices[0].color == color) return;
    for (int i = 0; i < vertexCount; ++i) vertices[size_t(i)].color = color;
    commit();
}

void VertexBuffer::draw(Texture* texture, int primitive, int first, int count) {
    if (vertexCount <= 0) return;
    if (count <= -1) count = vertexCount - first;
    theJov->statVertices += count;

    // The state each kind of draw needs is set whole, not changed and set
    // back: a texture without alpha replaces unblended, one with alpha blends
    // in the mode its renderable chose, and untextured draws blend.
    RenderStateCache& state = theJov->graphics->renderState;
    if (texture) {
        texture->bind();
        state.setTexturing(true);
        state.setBlending(texture->bHasAlpha);
        state.setTextureMode(texture->bHasAlpha ? state.requestedTextureMode() : GLenum(GL_REPLACE));
    } else {
        state.setTexturing(false);
        state.setBlending(true);
    }
    if (primitive < 0 || primitive > 5)
        ErrorManager::error("Error: %s\n Function: %s()\n File: %s\n Line: %d",
                            format("Unknown primitive type %d", primitive).c_str(), "draw", __FILE__, __LINE__);

    state.setVertices(vertices.get());
    glDrawArrays(PRIMITIVES[primitive], first, count);
    if (!texture) return;

    if (theJov->debugLevel & DEBUG_OVERDRAW) {
        // Shows how often each pixel is covered; the owner's colours are not
        // put back (its next setColor does that).
        setColor(JColor(0x40FFFFFFu), true);
        draw(nullptr, TRIANGLE_STRIP, first, count);
        setColor(JColor(0xFFFFFFFFu), true);
    }
    if (theJov->debugLevel & DEBUG_OUTLINE) draw(nullptr, LINE_STRIP, first, count);
}
