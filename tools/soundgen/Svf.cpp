/*
 * Filters one sample per call and carries two state values to the next, so each signal needs its
 * own Svf.
 */
#include "Svf.h"

#include <algorithm>
#include <cmath>

Svf::Out Svf::process(float in, float cutoff, float q, float sampleRate) {
    const float nyquistGuard = sampleRate * 0.49f;
    // tan grows without bound towards half the sample rate; at 22,050 Hz the cutoff stops at
    // 10,804.5 Hz.
    const float fc = std::clamp(cutoff, 10.0f, nyquistGuard);
    const float g = std::tan(float(M_PI) * fc / sampleRate);
    const float k = 1.0f / std::max(q, 0.05f);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = in - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    return {v2, v1, in - k * v1 - v2};
}
