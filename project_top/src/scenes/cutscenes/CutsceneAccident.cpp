/*
 * Sends the fighter up the view on a path queued in the constructor, while process drives a saucer
 * by the scene's clock: in from the left, a halt with two sounds, then a speeding exit. A hum
 * channel pans along with the saucer and is stopped when the scene quits.
 */
#include "CutsceneAccident.h"

#include "MyGlobal.h"
#include "Sprite.h"
#include "WarpScript.h"

namespace {

constexpr double SAUCER_SPEED = 5.0;
constexpr double ARRIVE_AT = 3.0;
constexpr double HUM_TO_MIDDLE = 2.0;
constexpr double SKID_AT = 5.0;
constexpr double HORN_AT = 5.5;
constexpr double LEAVE_AT = 7.5;
constexpr double HUM_AWAY = 2.0;
constexpr double SAUCER_ACCELERATION = 0.2;

}  // namespace

CutsceneAccident::CutsceneAccident()
    : saucer(nullptr), saucerSpeed(SAUCER_SPEED), humChannel(warpscript::requiredSound("wav_jetsonsEngine")) {
    using namespace warpscript;
    setThrust(*this, 8.0, 5);
    ship.reset(270, 550);
    ship.addWait(3.5);
    moveTo(*this, 270, -50);
    ship.addWait(5.0);
    addSprite(*this, 320, 300, myGlobal()->accidentImage);
    saucer = addSprite(*this, -30, 200, myGlobal()->bmp_flyingsaucer);
}

CutsceneAccident::~CutsceneAccident() = default;

void CutsceneAccident::process() {
    using namespace warpscript;
    ship.process();
    puff(*this);
    if (time >= ARRIVE_AT) {
        if (isAtTime(ARRIVE_AT)) {
            saucer->x += saucerSpeed;
            // Put hard left before the sound starts, then glided to the middle over the two
            // seconds the saucer takes to come in.
            humChannel.setPan(-1.0f, 0.0);
            humChannel.play();
            humChannel.setPan(0.0f, HUM_TO_MIDDLE);
        } else if (time < SKID_AT) {
            saucer->x += saucerSpeed;
        } else if (isAtTime(SKID_AT)) {
            play(myGlobal()->wav_skid);
        } else if (isAtTime(HORN_AT)) {
            play(myGlobal()->wav_carhorn);
            // Without this the exit would start from 5 pixels a frame; from rest it moves 0.2,
            // 0.4, 0.6 and so on, 11 pixels after ten frames.
            saucerSpeed = 0.0;
        } else if (isAtTime(LEAVE_AT)) {
            humChannel.setPan(1.0f, HUM_AWAY);
        } else if (time > LEAVE_AT) {
            saucerSpeed += SAUCER_ACCELERATION;
            saucer->x += saucerSpeed;
        }
    }
    endWhenArrived(*this);
}

void CutsceneAccident::onQuit() {
    humChannel.stop();
    Cutscene::onQuit();
}
