#pragma once
// The easing curves of interpolated motion. Curves 6 to 8 go out to the
// target and back again over 0..1.
enum EasingCurve {
    CURVE_LINEAR = 0,
    CURVE_QUADRATIC_IN = 1,    // s²
    CURVE_QUADRATIC_OUT = 2,   // 1 - (1 - s)²
    CURVE_SINE_OUT = 3,        // sin(s·π/2): fast start, slow end
    CURVE_SINE_IN = 4,         // 1 - cos(s·π/2): slow start, fast end
    CURVE_SINE_IN_OUT = 5,     // 0.5 - 0.5·cos(s·π)
    CURVE_SINE_ARCH = 6,       // sin(s·π)
    CURVE_THERE_AND_BACK = 7,  // 2s, then 2(1 - s)
    CURVE_PARABOLA_ARCH = 8,   // 4s(1 - s)
};

// The fraction k of the way from start to target at time t: t is first
// clamped to 0..1 (a NaN passes through). An unknown curve is linear.
float easingFactor(float t, int curve);
