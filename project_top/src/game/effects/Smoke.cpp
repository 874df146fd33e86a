/*
 * Advances and draws the live puffs of a Burst, turning each one's age into an index along the
 * smoke chain.
 */
#include "Smoke.h"

#include "Surface.h"
#include "SurfaceChain.h"

Smoke::Smoke(double x, double y, int count, double _maxSpeed, double direction, double spread, SurfaceChain* frames)
    : Burst("Smoke", x, y, count, _maxSpeed, direction, spread, false), pFrames(frames) {}

Smoke::~Smoke() = default;

void Smoke::process() {
    if (numSparcs < 1) {
        bDeletePending = 1;
        return;
    }
    bool anyLive = false;
    for (int i = 0; i < numSparcs; ++i) {
        Sparc& s = sparcs[i];
        if (s.life <= 0.0) continue;
        anyLive = true;
        // Taken before life drops, since a dying puff's index would otherwise reach FRAMES or
        // more. With half of MAXSPEED gone, 0.5 * 20 picks picture 10.
        const double age = MAXSPEED - s.life;
        s.life -= AGEING;
        s.x += s.vx;
        s.y += s.vy;
        pFrames->getSurf(static_cast<int>(age / MAXSPEED * FRAMES))->draw(s.x, s.y);
    }
    if (!anyLive) bDeletePending = 1;
}
