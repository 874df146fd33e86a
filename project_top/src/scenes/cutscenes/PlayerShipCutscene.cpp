#include "PlayerShipCutscene.h"

#include <cmath>

#include "MathConstants.h"
#include "MyGlobal.h"
#include "SurfaceChain.h"

namespace {

constexpr int CRUISE_FLAME = 2;
constexpr double CRUISE_SPEED = 4.0;
constexpr double BEHIND = 18.0;
constexpr double ASIDE = 10.0;
// Below this per-frame step the fighter counts as standing.
constexpr double MOVING = 0.1;

}  // namespace

PlayerShipCutscene::PlayerShipCutscene()
    : flames{Engine(myGlobal()->bmp_engine), Engine(myGlobal()->bmp_engine)}, heading(-PI / 2) {
    for (Engine& flame : flames) flame.targetFrame = CRUISE_FLAME;
    speed = CRUISE_SPEED;
}

PlayerShipCutscene::~PlayerShipCutscene() = default;

PlayerShipCutscene::Point PlayerShipCutscene::exhaust(int side, double angle) const {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double sign = side == 0 ? 1.0 : -1.0;
    return {x - BEHIND * c - sign * ASIDE * s, y - 1 - BEHIND * s + sign * ASIDE * c};
}

void PlayerShipCutscene::process() {
    // The navigator's own velocity in the frame a move ends comes from a point
    // past the end of the curve, which can lie behind it: a fighter stopping
    // there would turn round. The step actually made ends on the end point.
    const NavPoint before = position;
    update();
    const double dx = position.x - before.x;
    const double dy = position.y - before.y;
    if (std::fabs(dx) + std::fabs(dy) >= MOVING) heading = std::atan2(dy, dx);
    MyGlobal* app = myGlobal();
    const int frame = app->angleToFrame(heading, DIRECTIONS);
    pSurface = app->bmp_fighter360->getSurf(frame);
    Enemy::process();
    // The flames sit behind the picture drawn, not behind the exact heading.
    const double drawn = frame * 2 * PI / DIRECTIONS - PI / 2;
    for (int side = 0; side < 2; ++side) {
        const Point at = exhaust(side, drawn);
        flames[side].x = at.x;
        flames[side].y = at.y;
        flames[side].process();
    }
    // Over its flames.
    Sprite::process();
}
