// The warp cutscenes of systems 1 to 5 over the generated data set: each is
// drawn at a moment of its script and closes at once on a fire key or a
// mouse button.
#include "CutsceneBelt.h"
#include "CutsceneGas.h"
#include "CutscenePig.h"
#include "CutsceneTrafficLight.h"
#include "CutsceneWrongWay.h"
#include "SceneScreens.h"

namespace {

using scenescreens::SceneScreens;

TEST_F(SceneScreens, TheFirstFiveWarpScenesAreDrawnAndSkippedByAPress) {
    shootAndClose({
        {"cutscene-trafficlight", [] { return new CutsceneTrafficLight(); }, 7.8},
        {"cutscene-pig", [] { return new CutscenePig(); }, 6.2},
        {"cutscene-gas", [] { return new CutsceneGas(); }, 6.6},
        {"cutscene-wrongway", [] { return new CutsceneWrongWay(); }, 2.5},
        {"cutscene-belt", [] { return new CutsceneBelt(); }, 5.5},
    });
}

}  // namespace
