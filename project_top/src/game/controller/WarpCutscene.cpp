/*
 * Maps a solar system's number to a newly allocated scene, one class per system from 0 to 10. Each
 * call builds a fresh object, and the caller takes over the raw pointer.
 */
#include "WarpCutscene.h"

#include "CutsceneAccident.h"
#include "CutsceneBelt.h"
#include "CutsceneChoosePlayers.h"
#include "CutsceneCop1.h"
#include "CutsceneCop2.h"
#include "CutsceneCop3.h"
#include "CutsceneGas.h"
#include "CutscenePig.h"
#include "CutsceneSpeedLimit.h"
#include "CutsceneTrafficLight.h"
#include "CutsceneWrongWay.h"

Cutscene* makeWarpCutscene(int system) {
    switch (system) {
        case 0: return new CutsceneChoosePlayers();
        case 1: return new CutsceneTrafficLight();
        case 2: return new CutscenePig();
        case 3: return new CutsceneGas();
        case 4: return new CutsceneWrongWay();
        case 5: return new CutsceneBelt();
        case 6: return new CutsceneSpeedLimit();
        case 7: return new CutsceneAccident();
        case 8: return new CutsceneCop1();
        case 9: return new CutsceneCop2();
        case 10: return new CutsceneCop3();
        // Negative numbers and those from 11 up land here, so a caller has to test for null.
        default: return nullptr;
    }
}
