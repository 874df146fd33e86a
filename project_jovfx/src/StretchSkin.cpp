/*
 * Builds the 24 vertices of a nine-slice skin and draws them in the owner's colour. setBorders
 * stores the border widths and the inner texture rectangle, then runs resetSize, which calls
 * setSize to lay out the vertices. A custom size therefore has to be set after setBorders, and
 * changed borders reach the vertices only through setSize.
 */
#include "StretchSkin.h"

#include <cmath>

#include "Quad.h"
#include "Renderable.h"
#include "Texture.h"

namespace {

constexpr int BAND_VERTICES = 8;

}  // namespace

StretchSkin::StretchSkin(Quad* source) : pSource(source) { vertexBuffer.resize(3 * BAND_VERTICES); }

StretchSkin::~StretchSkin() = default;

void StretchSkin::setBorders(int32_t left, int32_t top, int32_t bottom, int32_t right) {
    borderLeft = left;
    borderTop = top;
    borderBottom = bottom;
    borderRight = right;
    const Rect& outer = pSource->pixelRect;
    const Rect inner(outer.left + left, outer.top + top, outer.bottom - bottom, outer.right - right);
    innerTexCoords = pSource->pTexture->getTexCoordRect(inner);
    resetSize();
}

void StretchSkin::resetSize() {
    const double textureWidth = pSource->pTexture->width, textureHeight = pSource->pTexture->height;
    const double w = (double(pSource->texRight) - double(pSource->texLeft)) * textureWidth;
    const double h = std::fabs(double(pSource->texTop) - double(pSource->texBottom)) * textureHeight;
    setSize(float(w), float(h));
}

void StretchSkin::setSize(float w, float h) {
    width = w;
    height = h > 0.0f ? h : pSource->height;  // false for NaN as well
    const float halfW = width / 2.0f, halfH = height / 2.0f;
    // Outer edges follow the size, inner ones keep their pixel distance: width 100 with borders 10
    // left and 20 right gives -50, -40, 30, 50.
    const float xs[4] = {-halfW, -halfW + float(borderLeft), halfW - float(borderRight), halfW};
    const float ys[4] = {halfH, halfH - float(borderTop), -halfH + float(borderBottom), -halfH};
    const float us[4] = {pSource->texLeft, innerTexCoords.left, innerTexCoords.right, pSource->texRight};
    const float vs[4] = {pSource->texTop, innerTexCoords.top, innerTexCoords.bottom, pSource->texBottom};
    const JColor white(255, 255, 255, 255);
    Vertex* v = vertexBuffer.vertices.get();
    for (int band = 0; band < 3; ++band) {
        // Each column adds an upper and a lower vertex, the zigzag a triangle strip needs; band 1,
        // column 2, lower is vertex 8 + 4 + 1 = 13.
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 2; ++k)
                v[BAND_VERTICES * band + 2 * i + k] = Vertex{us[i], vs[band + k], white, xs[i], ys[band + k], 0.0f};
        }
    }
    vertexBuffer.commit();
}

void StretchSkin::draw(Renderable* owner) {
    vertexBuffer.setColor(owner->color, false);
    Texture* texture = pSource->pTexture;
    // Without top and bottom borders the outer bands have no height and the middle one covers
    // everything.
    if (borderTop == 0 && borderBottom == 0) {
        vertexBuffer.draw(texture, VertexBuffer::TRIANGLE_STRIP, BAND_VERTICES, BAND_VERTICES);
        return;
    }
    for (int band = 0; band < 3; ++band)
        vertexBuffer.draw(texture, VertexBuffer::TRIANGLE_STRIP, BAND_VERTICES * band, BAND_VERTICES);
}
