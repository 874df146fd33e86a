/*
 * Flies one queued climb past the sign, smoking in every frame, the waits before and after the
 * climb included, and ends the scene when the script runs out.
 */
#include "CutsceneSpeedLimit.h"

#include "MyGlobal.h"
#include "WarpScript.h"

namespace {

constexpr double START_AT = 2.0;

}  // namespace

CutsceneSpeedLimit::CutsceneSpeedLimit() {
    using namespace warpscript;
    setThrust(*this, 8.0, 5);
    ship.reset(270, 550);
    ship.addWait(3.0);
    moveTo(*this, 270, -50);
    ship.addWait(3.0);
    addSprite(*this, 320, 240, myGlobal()->speedLimitImage);
}

CutsceneSpeedLimit::~CutsceneSpeedLimit() = default;

void CutsceneSpeedLimit::process() {
    using namespace warpscript;
    ship.process();
    puff(*this);
    if (isAtTime(START_AT)) play(myGlobal()->wav_engineStart);
    endWhenArrived(*this);
}
