/*
 * Lays the pictures out side by side as children, with the camera starting far to the left, and
 * moves the camera toward x 0 in each frame. The overlay is no child: process draws it directly
 * once its time has come.
 */
#include "ContextFinalScreen.h"

#include "CameraOffset.h"
#include "MyGlobal.h"
#include "SceneMusic.h"
#include "Sprite.h"
#include "Surface.h"

namespace {

constexpr double PAN_START_X = -1280.0;
constexpr double PAN_STEP = 1.0;
constexpr double OVERLAY_X = 320.0;
constexpr double OVERLAY_Y = 15.0;

}  // namespace

ContextFinalScreen::ContextFinalScreen() {
    bFadeIn = true;
    bCloseOnKey = true;
    bDeleteWhenFinished = true;
    scenemusic::playIfWanted("musicWin");
    MyGlobal* app = myGlobal();
    add(new Sprite(-1280, 0, app->bmp_sky));
    add(new Sprite(-640, 0, app->bmp_sky));
    add(new Sprite(0, 0, app->bmp_ending));
    // Hotspot bottom right: it lies left of x 0, on the view's bottom edge.
    add(new Sprite(0, 480, app->bmp_endingEarthPan));
    savedCameraX = PAN_START_X;
    savedCameraY = 0.0;
}

ContextFinalScreen::~ContextFinalScreen() = default;

void ContextFinalScreen::process() {
    CameraOffset& camera = CameraOffset::get();
    // From x -1280 at one pixel a frame the pan takes 1280 frames and stops at 0.
    if (camera.x < 0) camera.x += PAN_STEP;
    if (time > OVERLAY_AFTER) myGlobal()->bmp_endingOverlay->draw(OVERLAY_X, OVERLAY_Y);
}
