/*
 * Maps a time to an eased fraction by clamping it and then evaluating one stateless formula per
 * curve; V3's blending constructor scales the difference of its end points by the result.
 */
#include "Easing.h"

#include <cmath>

#include "MathConstants.h"

namespace {
// The sine curves work in double so that the float results match across builds.
constexpr double THREE_HALF_PI = PI * 1.5;
}  // namespace

float easingFactor(float t, int curve) {
    float s = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (curve) {
        case CURVE_QUADRATIC_IN: return s * s;
        case CURVE_QUADRATIC_OUT: return 1.0f - (1.0f - s) * (1.0f - s);
        case CURVE_SINE_OUT: return static_cast<float>(std::sin(s * HALF_PI));
        case CURVE_SINE_IN: return static_cast<float>(std::sin(s * HALF_PI + THREE_HALF_PI) + 1.0);
        case CURVE_SINE_IN_OUT: return static_cast<float>(std::sin(s * PI + THREE_HALF_PI) * 0.5 + 0.5);
        case CURVE_SINE_ARCH: return static_cast<float>(std::sin(s * PI));
        case CURVE_THERE_AND_BACK: return s < 0.5f ? 2.0f * s : 2.0f * (1.0f - s);
        case CURVE_PARABOLA_ARCH: {
            // d is the distance from the middle, scaled to 0..1: s = 0.25 gives d = 0.5 and a
            // result of 0.75.
            float d = s < 0.5f ? 1.0f - 2.0f * s : 2.0f * s - 1.0f;
            return 1.0f - d * d;
        }
        case CURVE_LINEAR:
        default: return s;
    }
}
