#include "Quad.h"

#include <cmath>

#include "ErrorManager.h"
#include "Renderable.h"
#include "Texture.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Quad, Skin::staticRuntimeClass(), (createRuntimeObject<BasicLink, Quad>))

namespace {

Vertex whiteVertex(float u, float v, float x, float y) {
    return Vertex{u, v, JColor(255, 255, 255, 255), x, y, 0.0f};
}

}  // namespace

Quad::Quad() { vertexBuffer.resize(4); }

Quad::~Quad() = default;

void Quad::draw(Renderable* renderable) {
    vertexBuffer.setColor(renderable->color, false);
    vertexBuffer.draw(pTexture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
}

void Quad::resetSize() {
    JOV_ASSERT(pTexture != nullptr);
    const float w = (texRight - texLeft) * float(pTexture->width);
    const float h = std::fabs(texTop - texBottom) * float(pTexture->height);
    setSize(w, h);
}

void Quad::setSize(float w, float h) {
    width = w;
    height = h;
    Vertex* v = vertexBuffer.vertices.get();
    v[0] = whiteVertex(texLeft, texTop, -w / 2.0f, h / 2.0f);
    v[1] = whiteVertex(texRight, texTop, w / 2.0f, h / 2.0f);
    v[2] = whiteVertex(texLeft, texBottom, -w / 2.0f, -h / 2.0f);
    v[3] = whiteVertex(texRight, texBottom, w / 2.0f, -h / 2.0f);
    vertexBuffer.commit();
}
