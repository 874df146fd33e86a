/*
 * Moves, ages and draws the live sparks of a Burst, taking each picture from a grid of age rows
 * and direction columns.
 */
#include "Explosion.h"

#include "Surface.h"
#include "SurfaceChain.h"

namespace {

constexpr int ROWS = 4;

// 0 for a fresh spark of full life, 3 for the oldest.
int rowFor(double life) {
    // At a life of MAXSPEED the row is 0, at half of it 0.5 * 4 gives row 2. The clamps below hold
    // a life outside the range to a row that exists.
    int row = static_cast<int>((Burst::MAXSPEED - life) / Burst::MAXSPEED * ROWS);
    if (row < 0) row = 0;
    if (row >= ROWS) row = ROWS - 1;
    return row;
}

}  // namespace

Explosion::Explosion(double x, double y, int count, double _maxSpeed, double direction, double spread,
                     SurfaceChain* sparks)
    : Burst("Explosion", x, y, count, _maxSpeed, direction, spread, true), pSparks(sparks) {}

Explosion::~Explosion() = default;

void Explosion::process() {
    bool anyLive = false;
    for (int i = 0; i < numSparcs; ++i) {
        Sparc& s = sparcs[i];
        if (s.life <= 0.0) continue;
        anyLive = true;
        s.x += s.vx;
        s.y += s.vy;
        const int row = rowFor(s.life);
        s.life -= AGEING;
        pSparks->getSurf(row * DIRECTIONS + s.column)->draw(s.x, s.y);
    }
    // Sparks that die in this pass still counted as live, so the mark comes one frame later.
    if (!anyLive) bDeletePending = 1;
}
