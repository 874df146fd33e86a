/*
 * Moves a fade level toward its target and draws a black square whose position depends on that
 * level. The tick changes the level alone; render rebuilds both vertex buffers, places the square
 * and draws it, or draws nothing at level 0.
 */
#include "RadialFader.h"

#include <cmath>

#include "Global.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "MathConstants.h"

namespace {
void setVertex(Vertex& v, float x, float y, JColor color) {
    v.u = 0.0f;
    v.v = 0.0f;
    v.color = color;
    v.x = x;
    v.y = y;
    v.z = 0.0f;
}
}  // namespace

RadialFader::RadialFader() { bSkipVisibility = 1; }

RadialFader::~RadialFader() = default;

void RadialFader::tick(double /*t*/, double dt) {
    const float step = RATE * float(dt);
    if (target > level) {
        // Stops exactly on the target: from 0.98 toward 1 with a step of 0.05, the level becomes
        // 1.
        level = std::fmin(level + step, target);
    } else if (level > target) {
        level = std::fmax(level - step, target);
    }
}

void RadialFader::render() {
    if (level == 0.0f || theJov->graphics == nullptr) return;
    const float f = 0.7f * float(theJov->graphics->fovWidth);
    const JColor black(0, 0, 0, 255);
    const JColor clear(0, 0, 0, 0);

    setVertex(cover.vertices[0], f, f, black);
    setVertex(cover.vertices[1], f, -f, black);
    setVertex(cover.vertices[2], -f, f, black);
    setVertex(cover.vertices[3], -f, -f, black);
    // The edge strip runs from black at the square's side to fully transparent 128 units further
    // out.
    setVertex(edge.vertices[0], f + 128.0f, f, clear);
    setVertex(edge.vertices[1], f + 128.0f, -f, clear);
    setVertex(edge.vertices[2], f, f, black);
    setVertex(edge.vertices[3], f, -f, black);
    cover.commit();
    edge.commit();

    rotation = V3(0.0f, 0.0f, float(PI) * 0.75f);
    updateVisuals();
    position = V3(V3(2.0f * f, -2.0f * f, 0.0f), V3(0.0f, 0.0f, 0.0f), level, 0);
    updateVisuals();
    Renderable::render();

    JovGraphics* graphics = theJov->graphics;
    // The square is opaque and needs no blending; the strip's fading alpha does, so blending is on
    // again before it.
    graphics->setAlphaBlending(false);
    cover.draw(nullptr, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    graphics->setAlphaBlending(true);
    if (pGlobal == nullptr || pGlobal->config.detailLevel > 0) {
        edge.draw(nullptr, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    }
}
