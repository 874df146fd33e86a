/*
 * Adds two smoke bursts to whichever context is on top, not to one found from the ship, so it
 * should be called only while the ship's own scene is on top.
 */
#include "ExhaustPuffs.h"

#include "Context.h"
#include "ContextManager.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "Smoke.h"
#include "Sprite.h"

namespace {

constexpr double PUFF_SPEED = 3.0;
constexpr double SIDE = 10.0;
constexpr double BELOW = 10.0;

}  // namespace

void puffUnder(const Sprite& ship, int sparks) {
    Context* top = myGlobal()->contextManager->getTop();
    for (double side : {-SIDE, SIDE}) {
        top->addHead(new Smoke(ship.x + side, ship.y + BELOW, sparks, PUFF_SPEED, PI / 2, PI, myGlobal()->bmp_smoke));
    }
}
