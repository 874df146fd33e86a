/*
 * Keeps a textured rectangle as four ready vertices centred on the origin. setSize() rebuilds
 * positions and texture coordinates together, so a change to the texture rectangle shows only
 * after another setSize() or resetSize(); draw() merely tints and submits them.
 */
#include "Quad.h"

#include <cmath>

#include "ErrorManager.h"
#include "Renderable.h"
#include "Texture.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Quad, Skin::staticRuntimeClass(), (createRuntimeObject<BasicLink, Quad>))

namespace {

Vertex whiteVertex(float u, float v, float x, float y) { return Vertex{u, v, JColor(255, 255, 255, 255), x, y, 0.0f}; }

}  // namespace

// setSize() writes v[0] to v[3] without checking the buffer, so it must hold four vertices from
// the start.
Quad::Quad() { vertexBuffer.resize(4); }

Quad::~Quad() = default;

void Quad::draw(Renderable* renderable) {
    vertexBuffer.setColor(renderable->color, false);
    vertexBuffer.draw(pTexture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
}

void Quad::resetSize() {
    JOV_ASSERT(pTexture != nullptr);
    // On a 64-pixel-wide texture, texLeft 0.25 and texRight 0.75 give 32, and the two swapped give
    // -32.
    const float w = (texRight - texLeft) * float(pTexture->width);
    const float h = std::fabs(texTop - texBottom) * float(pTexture->height);
    setSize(w, h);
}

void Quad::setSize(float w, float h) {
    width = w;
    height = h;
    const float left = -w / 2.0f, right = w / 2.0f, top = h / 2.0f, bottom = -h / 2.0f;
    Vertex* v = vertexBuffer.vertices.get();
    // Without a texture there are no texels to follow, and nothing is sampled.
    if (bWorldAligned && pTexture != nullptr) {
        // y is up here and v grows down the picture.
        const float texelsWide = float(pTexture->width), texelsHigh = float(pTexture->height);
        // With a 64-texel texture, width 128 and offset 0, u runs from -1 to 1, two repeats; an
        // offset of 32 shifts that to -1.5 to 0.5.
        const float uLeft = (left - worldOffsetX) / texelsWide, uRight = (right - worldOffsetX) / texelsWide;
        const float vTop = (-top - worldOffsetY) / texelsHigh, vBottom = (-bottom - worldOffsetY) / texelsHigh;
        v[0] = whiteVertex(uLeft, vTop, left, top);
        v[1] = whiteVertex(uRight, vTop, right, top);
        v[2] = whiteVertex(uLeft, vBottom, left, bottom);
        v[3] = whiteVertex(uRight, vBottom, right, bottom);
    } else {
        v[0] = whiteVertex(texLeft, texTop, left, top);
        v[1] = whiteVertex(texRight, texTop, right, top);
        v[2] = whiteVertex(texLeft, texBottom, left, bottom);
        v[3] = whiteVertex(texRight, texBottom, right, bottom);
    }
    vertexBuffer.commit();
}
