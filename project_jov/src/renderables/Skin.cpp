/*
 * Holds the geometry skins share: the hotspot, a hit test and a one-off draw. The hotspot is
 * computed from the size when setOrigin runs, so a later resize needs another call. applyOrigin
 * then subtracts it from the vertices through the matrix.
 */
#include "Skin.h"

#include "MatrixSteps.h"
#include "Renderable.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Skin, JovBase::staticRuntimeClass(), (createRuntimeObject<BasicLink, Skin>))

Skin::Skin() = default;

Skin::~Skin() = default;

void Skin::applyOrigin(Matrix& xform) { translateMatrix(xform, V3(-origin.x, -origin.y, -origin.z)); }

bool Skin::isPointInside(V3 p) {
    // Half-open ranges keep abutting skins from both claiming their shared edge; a zero width or
    // height contains no point.
    const float halfWidth = width / 2.0f, halfHeight = height / 2.0f;
    return -halfWidth <= p.x && p.x < halfWidth && -halfHeight <= p.y && p.y < halfHeight;
}

void Skin::draw(Renderable* /*renderable*/) {}

V3 Skin::getHalfSize() { return V3(width / 2.0f, height / 2.0f, 0.0f); }

V3 Skin::local2world(V3 p) { return p; }

V3 Skin::world2local(V3 p) { return p; }

V3 Skin::local2worldOld(V3 p) { return p; }

V3 Skin::world2localOld(V3 p) { return p; }

void Skin::setOrigin(int alignment) {
    const float w = width / 2.0f, h = height / 2.0f;
    switch (alignment) {
        // For 100 x 40, code 7 gives (-50, 20), which applyOrigin turns into a shift of (50, -20).
        case 7: origin = V3(-w, h, 0.0f); break;
        case 8: origin = V3(0.0f, h, 0.0f); break;
        case 9: origin = V3(w, h, 0.0f); break;
        case 4: origin = V3(-w, 0.0f, 0.0f); break;
        case 0:
        case 5: origin = V3(0.0f, 0.0f, 0.0f); break;
        case 6: origin = V3(w, 0.0f, 0.0f); break;
        case 1: origin = V3(-w, -h, 0.0f); break;
        case 2: origin = V3(0.0f, -h, 0.0f); break;
        case 3: origin = V3(w, -h, 0.0f); break;
        default: break;
    }
}

void Skin::drawAt(V3 position, JColor color) {
    // bOwnsSkin stays 0, so destroying this temporary leaves the skin alive.
    Renderable once;
    once.bSkipVisibility = 1;
    once.color = color;
    once.setSkinAndXform(this, &position, nullptr, nullptr);
    once.render();
}
