// The warp cutscenes of systems 6 to 10 over the generated data set: each
// is drawn at a moment of its script and closes at once on a fire key or a
// mouse button.
#include "CutsceneAccident.h"
#include "CutsceneCop1.h"
#include "CutsceneCop2.h"
#include "CutsceneCop3.h"
#include "CutsceneSpeedLimit.h"
#include "SceneScreens.h"

namespace {

using scenescreens::SceneScreens;

TEST_F(SceneScreens, TheLastFiveWarpScenesAreDrawnAndSkippedByAPress) {
    shootAndClose({
        {"cutscene-speedlimit", [] { return new CutsceneSpeedLimit(); }, 4.7},
        {"cutscene-accident", [] { return new CutsceneAccident(); }, 5.2},
        {"cutscene-cop1", [] { return new CutsceneCop1(); }, 7.4},
        {"cutscene-cop2", [] { return new CutsceneCop2(); }, 5.4},
        {"cutscene-cop3", [] { return new CutsceneCop3(); }, 3.2},
    });
}

}  // namespace
