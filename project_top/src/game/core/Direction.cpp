#include "Direction.h"

namespace {

constexpr double HALF_PI = 1.5707963267948966;
constexpr double TWO_PI = 6.283185307179586;

}  // namespace

int angleToFrame(double angle, int n) {
    double a = angle + HALF_PI;
    while (a < 0.0) a += TWO_PI;
    while (a >= TWO_PI) a -= TWO_PI;
    // The order of operations is part of the result: it decides the frame
    // of an angle that lies exactly halfway.
    const double h = (TWO_PI / n) * 0.5;
    const double s = a + h;
    const double t = n * s;
    int i = static_cast<int>(t / TWO_PI);
    while (i < 0) i += n;
    while (i > n - 1) i -= n;
    return i;
}
