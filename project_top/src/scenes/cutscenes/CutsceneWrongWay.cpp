/*
 * Queues a climb out of view, a return to (380, 180) and an exit to the right. At SKID_AT on the
 * scene clock the smoke ends and the thrust drops; the scene ends with the script.
 */
#include "CutsceneWrongWay.h"

#include "MyGlobal.h"
#include "WarpScript.h"

namespace {

constexpr double SKID_AT = 3.0;
constexpr double SLOW_SPEED = 4.0;
constexpr int SLOW_FLAMES = 3;

}  // namespace

CutsceneWrongWay::CutsceneWrongWay() {
    using namespace warpscript;
    setThrust(*this, 8.0, 5);
    ship.reset(270, 550);
    ship.addWait(1.0);
    moveTo(*this, 270, -50);
    ship.addWait(1.0);
    moveTo(*this, 380, 180);
    ship.addWait(1.0);
    // Leaves the turning point downward, then curves round to fly out level at x 680.
    ship.addMove(680, 240, 50, 150, 100, 0, 0);
    ship.addWait(1.0);
    addSprite(*this, 320, 240, myGlobal()->wrongWayImage);
}

CutsceneWrongWay::~CutsceneWrongWay() = default;

void CutsceneWrongWay::process() {
    using namespace warpscript;
    ship.process();
    if (time < SKID_AT) puff(*this);
    if (isAtTime(SKID_AT)) {
        play(myGlobal()->wav_skid);
        // The move under way keeps its step: the new speed holds from the next.
        setThrust(*this, SLOW_SPEED, SLOW_FLAMES);
    }
    endWhenArrived(*this);
}
