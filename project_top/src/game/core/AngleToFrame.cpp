#include "AngleToFrame.h"

#include <cmath>

#include "MathConstants.h"

int angleToFrame(double angle, int n) {
    if (!std::isfinite(angle) || n < 1) return 0;
    // Whole turns come off in one step, however many there are.
    double a = std::fmod(angle + HALF_PI, TWO_PI);
    if (a < 0.0) a += TWO_PI;
    // fmod of a tiny negative value can round up to a whole turn.
    if (a >= TWO_PI) a -= TWO_PI;
    // The order of operations decides which frame an exact halfway angle takes.
    const double h = (TWO_PI / n) * 0.5;
    const double s = a + h;
    const double t = n * s;
    int i = static_cast<int>(t / TWO_PI);
    if (i < 0) i = 0;
    if (i > n - 1) i -= n;
    return i;
}
