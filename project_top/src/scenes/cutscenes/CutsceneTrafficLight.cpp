/*
 * Queues the fighter's stop and departure, times the light by frame counts on its chain, and runs
 * the saucer and its hum on the scene clock. Only the chosen numbers keep these three in step, so
 * changing a wait means checking the other two. The end of the script closes the scene.
 */
#include "CutsceneTrafficLight.h"

#include "MyGlobal.h"
#include "Sprite.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "WarpScript.h"

namespace {

constexpr double HUM_AT = 7.0;
constexpr double HUM_CROSSING = 5.5;
constexpr double SAUCER_STEP = 5.0;
constexpr double SAUCER_GONE_X = 670.0;
// In frames: red while the fighter arrives and waits, then amber.
constexpr int RED_FRAMES = 100;
constexpr int AMBER_FRAMES = 187;

}  // namespace

CutsceneTrafficLight::CutsceneTrafficLight()
    : saucer(nullptr), humChannel(warpscript::requiredSound("wav_jetsonsEngine")) {
    using namespace warpscript;
    ship.reset(270, 550);
    ship.addWait(4.0);
    moveTo(*this, 270, 320);
    ship.addWait(6.0);
    moveTo(*this, 270, -50);
    ship.addWait(1.0);

    SurfaceChain* light = myGlobal()->bmp_cutscene_trafficlight;
    light->getSurf(0)->duration = RED_FRAMES;
    light->getSurf(1)->duration = AMBER_FRAMES;
    light->linkFrames(SurfaceChain::LINK_HOLD, 0, -1);
    addSprite(*this, 320, 300, light);
    saucer = addSprite(*this, -30, 200, myGlobal()->bmp_flyingsaucer);
}

CutsceneTrafficLight::~CutsceneTrafficLight() = default;

void CutsceneTrafficLight::process() {
    ship.process();
    if (isAtTime(HUM_AT)) {
        // Hard left before the sound starts; the second call then sweeps it to the right as the
        // saucer crosses.
        humChannel.setPan(-1.0f, 0.0);
        humChannel.play();
        humChannel.setPan(1.0f, HUM_CROSSING);
    }
    if (time > HUM_AT) {
        // From x -30 to 670 at 5 pixels a frame the crossing takes 140 frames; after that the hum
        // is stopped.
        if (saucer->x < SAUCER_GONE_X) {
            saucer->x += SAUCER_STEP;
        } else {
            humChannel.stop();
        }
    }
    warpscript::endWhenArrived(*this);
}

void CutsceneTrafficLight::onQuit() {
    humChannel.stop();
    Cutscene::onQuit();
}
