/*
 * Flies an egg at a fixed velocity and, past GROUND, swaps it to the splat picture; the picture
 * itself is the state, as the egg moves only while it shows picture 0.
 */
#include "Egg.h"

#include <cmath>

#include "MyGlobal.h"
#include "QroSound.h"
#include "SurfaceChain.h"

Egg::Egg(double px, double py, double angle, double speed) {
    // At difficulty 2 a speed of 5 becomes 9.
    const double actual = speed + 2 * difficulty();
    x = px;
    y = py;
    vx = actual * std::cos(angle);
    vy = actual * std::sin(angle);
    pSurface = myGlobal()->bmp_egg->getSurf(0);
}

Egg::~Egg() = default;

void Egg::process() {
    Sprite::process();
    SurfaceChain* chain = myGlobal()->bmp_egg;
    if (pSurface == chain->getSurf(0)) {
        x += vx;
        y += vy;
        if (y > GROUND) {
            myGlobal()->wav_eggSplat->playAt(x);
            pSurface = chain->getSurf(1);
            frameCounter = 0;
        } else if ((y < -40 && vy < 0) || (x < -40 && vx < 0) || (x > 680 && vx > 0)) {
            bDeletePending = 1;
        }
    }
    if (!isOnScreenX() || !isOnScreenY()) bDeletePending = 1;
}
