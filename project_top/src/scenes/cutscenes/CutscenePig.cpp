/*
 * Starts a plain climb past a sign, then at SWERVE_AT drops that script and queues a curve to the
 * left from the fighter's current place. The pig, the smoke and the sounds run on the scene clock
 * beside it, and the end of the new script closes the scene.
 */
#include "CutscenePig.h"

#include "MyGlobal.h"
#include "Sprite.h"
#include "WarpScript.h"

namespace {

constexpr double PIG_AT = 5.5;
constexpr double PIG_STEP = 4.0;
constexpr double SWERVE_AT = 6.0;
constexpr double SMOKE_UNTIL = 6.25;
constexpr double SWERVE_LEFT = 100.0;
constexpr double HORN_AT = 6.5;
constexpr double LAUGH_AT = 9.0;

}  // namespace

CutscenePig::CutscenePig() : pig(nullptr) {
    using namespace warpscript;
    setThrust(*this, 4.0, 2);
    ship.reset(270, 550);
    ship.addWait(2.0);
    moveTo(*this, 270, -50);
    ship.addWait(1.0);
    addSprite(*this, 320, 300, myGlobal()->bmp_cutscene_signattention);
    pig = addSprite(*this, 260, -50, myGlobal()->bmp_cutscene_pig);
}

CutscenePig::~CutscenePig() = default;

void CutscenePig::process() {
    using namespace warpscript;
    ship.process();
    if (isAtTime(SWERVE_AT)) {
        // From wherever the fighter is drawn: the rest of the script goes.
        const double x = ship.x;
        const double y = ship.y;
        ship.reset(x, y);
        // With the fighter at x 270 the curve ends at x 170, above the view; its first handle
        // points straight up.
        ship.addMove(x - SWERVE_LEFT, -50, 0, -125, 0, 0, 0);
        ship.addWait(4.0);
        play(myGlobal()->wav_skid);
    }
    if (time > PIG_AT) {
        pig->x += PIG_STEP;
        pig->y += PIG_STEP;
    }
    if (time > SWERVE_AT && time < SMOKE_UNTIL) puff(*this);
    if (isAtTime(HORN_AT)) play(myGlobal()->wav_carhorn);
    if (isAtTime(LAUGH_AT)) play(myGlobal()->wav_bonewah);
    endWhenArrived(*this);
}
