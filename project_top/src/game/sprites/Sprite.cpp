/*
 * Shows one animation frame per sprite and tests sprites against each other or against a point.
 * Drawing and the on-screen tests go through screenX and screenY, which take off the camera offset
 * unless the sprite is in screen space. Collisions use the raw x and y instead, so two sprites
 * compare meaningfully only when both hold the same kind of position.
 */
#include "Sprite.h"

#include "CameraOffset.h"
#include "GameView.h"
#include "Surface.h"

namespace {

// Whether a span starting at `low` of the given length has an edge in [0, size).
bool edgeInView(double low, int length, int size) {
    if (low >= 0.0 && low < size) return true;
    const double high = low + length;
    return high >= 0.0 && high < size;
}

}  // namespace

Sprite::Sprite(double px, double py, Surface* surface) : pSurface(surface), x(px), y(py) {}

Sprite::~Sprite() = default;

double Sprite::screenX() const { return bScreenSpace ? x : x - CameraOffset::get().x; }

double Sprite::screenY() const { return bScreenSpace ? y : y - CameraOffset::get().y; }

bool Sprite::isOnScreenX() const {
    if (pSurface == nullptr) return false;
    return edgeInView(screenX() - pSurface->hotspotX, pSurface->width, GameView::get().width);
}

bool Sprite::isOnScreenY() const {
    if (pSurface == nullptr) return false;
    return edgeInView(screenY() - pSurface->hotspotY, pSurface->height, GameView::get().height);
}

void Sprite::process() {
    if (pSurface == nullptr || bHidden) return;
    if (isOnScreenX() && isOnScreenY()) {
        pSurface->draw(static_cast<int>(screenX()), static_cast<int>(screenY()));
    }
    // Counted off screen too, so an animation keeps its pace and can end unseen.
    ++frameCounter;
    // Not an equality test: if an owner swaps in a frame with a duration shorter than the count so
    // far, the animation still moves on.
    if (frameCounter >= pSurface->duration) {
        frameCounter = 0;
        if (pSurface->pNextFrame != nullptr) {
            pSurface = pSurface->pNextFrame;
        } else {
            bDeletePending = 1;
        }
    }
}

bool Sprite::collidesWith(const Sprite* other) const {
    if (pSurface == nullptr || other->pSurface == nullptr) return false;
    double ax, ay, ar, bx, by, br;
    pSurface->getBoundingCircle(x, y, ax, ay, ar);
    other->pSurface->getBoundingCircle(other->x, other->y, bx, by, br);
    // Boxes around the circles first: most pairs part here.
    if (bx - br > ax + ar) return false;
    if (by - br > ay + ar) return false;
    if (ax - ar > bx + br) return false;
    if (ay - ar > by + br) return false;
    // Squared lengths spare a square root. Radii 10 and 15 with centres 25 apart compare 625 with
    // 625, which is no hit.
    const double reach = ar + br;
    const double dx = ax - bx;
    const double dy = ay - by;
    return reach * reach > dx * dx + dy * dy;
}

bool Sprite::containsPoint(double px, double py) const {
    if (pSurface == nullptr) return false;
    double cx, cy, r;
    pSurface->getBoundingCircle(x, y, cx, cy, r);
    const double dx = cx - px;
    const double dy = cy - py;
    return r * r >= dx * dx + dy * dy;
}
