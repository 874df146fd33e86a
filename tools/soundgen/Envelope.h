#pragma once
// Envelope shapes as functions of time in seconds.
#include <cmath>

// Exponential decay with time constant tau (the level falls to 1/e after tau).
inline float expDecay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

// Linear attack, then exponential decay.
inline float attackDecay(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Attack, decay to a sustain level while the gate is held, exponential release after it.
inline float adsr(float t, float gate, float attack, float decayTau, float sustain, float releaseTau) {
    if (t < 0.0f) return 0.0f;
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        return sustain + (1.0f - sustain) * std::exp(-(u - attack) / decayTau);
    };
    if (t < gate) return held(t);
    return held(gate) * std::exp(-(t - gate) / releaseTau);
}

// Exponential glide from a to b over `duration`, then b: pitch sweeps sound even when they move in ratios.
inline float expGlide(float t, float a, float b, float duration) {
    if (t <= 0.0f) return a;
    if (t >= duration) return b;
    return a * std::pow(b / a, t / duration);
}

inline float linearGlide(float t, float a, float b, float duration) {
    if (t <= 0.0f) return a;
    if (t >= duration) return b;
    return a + (b - a) * (t / duration);
}
