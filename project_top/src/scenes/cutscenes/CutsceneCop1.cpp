/*
 * Extends the shared chase with one more picture and a closing wait, which keeps the scene open
 * behind the fighter.
 */
#include "CutsceneCop1.h"

#include "MyGlobal.h"
#include "WarpScript.h"

CutsceneCop1::CutsceneCop1() : CutscenePolice(220, 320, 240, 7.0, 5.0) {
    ship.addWait(6.0);
    warpscript::addSprite(*this, 320, 240, myGlobal()->copImage);
}

CutsceneCop1::~CutsceneCop1() = default;
