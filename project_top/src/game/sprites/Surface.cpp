/*
 * Turns one texture region into a drawable animation frame. Construction fixes the region's
 * origin, reads its size and centres the hotspot. After that draw and getBoundingCircle both
 * subtract the same hotspot, so the picture and its collision circle move together when the
 * hotspot changes.
 */
#include "Surface.h"

#include "GameView.h"
#include "Skin.h"
#include "Texture.h"

namespace {

// Skin::setOrigin's code for the top-left corner.
constexpr int ORIGIN_TOP_LEFT = 7;
constexpr int HOTSPOT_CENTRE = 5;

}  // namespace

Surface::Surface(Texture* texture, int skinIndex) : Surface(texture->skins[static_cast<size_t>(skinIndex)]) {}

Surface::Surface(Skin* skin) : pNextFrame(this) {
    renderable.bSkipVisibility = 1;
    // The region is shared: every frame over it sees the same origin, and
    // the renderable's position is then the frame's top-left corner.
    skin->setOrigin(ORIGIN_TOP_LEFT);
    if (renderable.pSkin != skin) {
        renderable.pSkin = skin;
        renderable.updateVisuals();
    }
    width = static_cast<int>(skin->width);
    height = static_cast<int>(skin->height);
    // Must follow width and height, from which setHotspot works out the offsets. They are not
    // recomputed if the size changes later.
    setHotspot(HOTSPOT_CENTRE);
}

Surface::~Surface() = default;

void Surface::setHotspot(int code) {
    switch (code) {
        case 0:
        case 7:
            hotspotX = 0;
            hotspotY = 0;
            break;
        case 8:
            hotspotX = width / 2;
            hotspotY = 0;
            break;
        case 9:
            hotspotX = width;
            hotspotY = 0;
            break;
        case 4:
            hotspotX = 0;
            hotspotY = height / 2;
            break;
        case 5:
            hotspotX = width / 2;
            hotspotY = height / 2;
            break;
        case 6:
            hotspotX = width;
            hotspotY = height / 2;
            break;
        case 1:
            hotspotX = 0;
            hotspotY = height;
            break;
        case 2:
            hotspotX = width / 2;
            hotspotY = height;
            break;
        case 3:
            hotspotX = width;
            hotspotY = height;
            break;
        default: break;
    }
}

void Surface::draw(double x, double y) {
    const GameView view = GameView::get();
    // Truncated before the shift to view coordinates. With hotspot 16 in a view 640 wide, x 100.5
    // gives 84 and then -236.
    const int left = static_cast<int>(x - hotspotX);
    const int top = static_cast<int>(y - hotspotY);
    renderable.position.x = static_cast<float>(left - view.width / 2);
    renderable.position.y = static_cast<float>(view.height / 2 - top);
    renderable.position.z = 0.0f;
    renderable.updateVisuals();
    renderable.render();
}

void Surface::getBoundingCircle(double x, double y, double& cx, double& cy, double& r) const {
    // For a centred hotspot the two halves cancel and the circle sits exactly on (x, y); for a
    // top-left one, a frame 32 wide puts it at x + 16.
    cx = x - hotspotX + width / 2;
    cy = y - hotspotY + height / 2;
    // The half is a whole-number division made before scaling: 33 by 20 at scale 0.5 gives 16 *
    // 0.5 = 8.
    r = ((width > height ? width : height) / 2) * collisionScale;
}
