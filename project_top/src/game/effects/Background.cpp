/*
 * Moves the star field and draws it four times a frame. A drifting background eases its speed,
 * moves against it, then adds the decayed shake to its own position and writes it to the shared
 * camera offset; a fixed one takes its position from that offset. Both wrap into the view before
 * drawing.
 */
#include "Background.h"

#include "CameraOffset.h"
#include "GameView.h"
#include "Surface.h"

namespace {

// One step of the ease: up by 1 when below, then down by 1 when above.
double ease(double speed, double target) {
    if (speed < target) speed += 1.0;
    if (speed > target) speed -= 1.0;
    return speed;
}

// 10 becomes -9, 8, -7 ... -1, 0.
int decay(int shake) {
    if (shake > 0) return 1 - shake;
    if (shake < 0) return -shake - 1;
    return 0;
}

// Whole numbers end up in 0 to size - 1: for 640, 640 becomes 0 and -1 becomes 639.
double wrap(double v, int size) {
    while (v < 0.0) v += size;
    while (v > size - 1) v -= size;
    return v;
}

}  // namespace

Background::Background(bool fixed, Surface* starField)
    : Sprite(0.0, 0.0, nullptr), bFixed(fixed), pStarField(starField) {}

Background::~Background() = default;

void Background::process() {
    CameraOffset& camera = CameraOffset::get();
    if (bFixed) {
        x = -camera.x;
        y = -camera.y;
    } else {
        speedX = ease(speedX, targetSpeedX);
        speedY = ease(speedY, targetSpeedY);
        x -= speedX;
        y -= speedY;
        shakeX = decay(shakeX);
        shakeY = decay(shakeY);
        x += shakeX;
        y += shakeY;
        camera.x = shakeX;
        camera.y = shakeY;
    }
    const GameView view = GameView::get();
    x = wrap(x, view.width);
    y = wrap(y, view.height);
    pStarField->draw(x, y);
    // The shifted copies fill what the first leaves bare: at x = 100 this one covers the columns
    // left of 100.
    pStarField->draw(x - 640, y);
    pStarField->draw(x, y - 480);
    pStarField->draw(x - 640, y - 480);
}
