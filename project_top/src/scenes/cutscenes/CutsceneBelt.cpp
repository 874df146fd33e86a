/*
 * Queues the fighter's whole script in the constructor; each frame then flies one step of it and
 * ends the scene once the script has run out.
 */
#include "CutsceneBelt.h"

#include "MyGlobal.h"
#include "WarpScript.h"

CutsceneBelt::CutsceneBelt() {
    using namespace warpscript;
    setThrust(*this, 4.0, 2);
    ship.reset(250, 550);
    ship.addWait(4.0);
    moveTo(*this, 250, 260);
    ship.addWait(2.0);
    moveTo(*this, 250, -50);
    ship.addWait(2.0);
    addSprite(*this, 320, 240, myGlobal()->beltImage);
}

CutsceneBelt::~CutsceneBelt() = default;

void CutsceneBelt::process() {
    ship.process();
    warpscript::endWhenArrived(*this);
}
