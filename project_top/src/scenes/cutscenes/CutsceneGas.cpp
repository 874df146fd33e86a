/*
 * Queues a climb to the pump, a stop and a climb out of view, and plays two sounds by scene time.
 */
#include "CutsceneGas.h"

#include "MyGlobal.h"
#include "WarpScript.h"

namespace {

// Times on the scene clock, not events of the script: a changed wait or speed in the constructor
// does not move them.
constexpr double ENGINE_OFF_AT = 3.0;
constexpr double PAID_AT = 12.0;

}  // namespace

CutsceneGas::CutsceneGas() {
    using namespace warpscript;
    setThrust(*this, 4.0, 2);
    ship.reset(260, 550);
    ship.addWait(4.0);
    moveTo(*this, 260, 240);
    ship.addWait(6.0);
    moveTo(*this, 260, -50);
    ship.addWait(1.0);
    addSprite(*this, 320, 240, myGlobal()->bmp_cutscene_gaspump);
}

CutsceneGas::~CutsceneGas() = default;

void CutsceneGas::process() {
    ship.process();
    if (isAtTime(ENGINE_OFF_AT)) warpscript::play(myGlobal()->wav_engineStop);
    if (isAtTime(PAID_AT)) warpscript::play(myGlobal()->wav_coinBounce);
    warpscript::endWhenArrived(*this);
}
