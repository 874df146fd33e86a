/*
 * Holds the fighter on one spot for a single wait while two sounds play at set times; the end of
 * the wait ends the scene.
 */
#include "CutsceneCop3.h"

#include "MyGlobal.h"
#include "WarpScript.h"

namespace {

constexpr double STAND_X = 320.0;
constexpr double STAND_Y = 260.0;
constexpr double WHISTLE_AT = 3.0;
constexpr double LAUGH_AT = 6.0;

}  // namespace

CutsceneCop3::CutsceneCop3() {
    using namespace warpscript;
    setThrust(*this, 4.0, 2);
    ship.reset(STAND_X, STAND_Y);
    // The only entry in the script, so its length sets the length of the scene.
    ship.addWait(9.0);
    addSprite(*this, 330, 220, myGlobal()->copFrames);
}

CutsceneCop3::~CutsceneCop3() = default;

void CutsceneCop3::process() {
    // Exactly there from the first frame, not halving its way in from (0, 0).
    ship.x = STAND_X;
    ship.y = STAND_Y;
    ship.process();
    if (isAtTime(WHISTLE_AT)) warpscript::play(myGlobal()->copSound);
    if (isAtTime(LAUGH_AT)) warpscript::play(myGlobal()->wav_bonewah);
    warpscript::endWhenArrived(*this);
}
