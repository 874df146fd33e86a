/*
 * Throws all particles of a burst at once, in the constructor: each gets a random angle inside the
 * cone and a random speed, and its life follows from both. The count is checked first because the
 * loop writes into a fixed array.
 */
#include "Burst.h"

#include <cmath>
#include <cstdlib>

#include "AngleToFrame.h"
#include "ErrorManager.h"
#include "MathConstants.h"

namespace {

void check(bool holds, const char* statement, const char* constructor) {
    if (!holds) {
        ErrorManager::error("Error: %s\n Statement: %s\n Function: %s()\n File: %s\n Line: %d", "Assertion failed.",
                            statement, constructor, __FILE__, __LINE__);
    }
}

// Keeps the low 16 bits, so the result starts at 0 and stays below 1.
double fraction() { return (std::rand() & 0xFFFF) / 65536.0; }

}  // namespace

Burst::Burst(const char* constructor, double x, double y, int count, double maxSpeed, double direction, double spread,
             bool withColumns)
    : numSparcs(count) {
    check(numSparcs <= MAXSPARCS, "numSparcs<=MAXSPARCS", constructor);
    // Written so that a NaN fails as well.
    check(maxSpeed <= MAXSPEED, "_maxSpeed<=MAXSPEED", constructor);
    for (int i = 0; i < numSparcs; ++i) {
        Sparc& s = sparcs[i];
        const double offset = fraction() * spread - spread / 2;
        const double angle = direction + offset;
        s.x = x;
        s.y = y;
        const double speed = fraction() * maxSpeed;
        // Life starts equal to speed: 4 pixels a frame lasts 32 frames at an ageing of 0.125. In a
        // cone of spread 1, an offset of 0.25 halves that life to 2, or 16 frames.
        s.life = speed;
        s.vx = std::cos(angle) * speed;
        s.vy = std::sin(angle) * speed;
        // A cone of no width has no edges to fade toward (and would divide by zero).
        if (spread > 0.0 && spread < TWO_PI) s.life = speed * (1.0 - std::fabs(offset) / (spread / 2));
        if (withColumns) s.column = angleToFrame(angle, DIRECTIONS);
    }
}

Burst::~Burst() = default;
