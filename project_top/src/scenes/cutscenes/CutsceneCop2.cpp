/*
 * Runs the shared chase from other numbers; the closing wait keeps the scene open for the car.
 */
#include "CutsceneCop2.h"

CutsceneCop2::CutsceneCop2() : CutscenePolice(320, 320, 520, 5.0, 10.0) { ship.addWait(4.0); }

CutsceneCop2::~CutsceneCop2() = default;
