/*
 * Turns a running phase into one sample per call, read before the phase moves, so the first sample
 * sits at the start phase. Saw and pulse soften their jumps with polyBlep, using the same step
 * that advance then applies.
 */
#include "Oscillator.h"

#include <cmath>

#include "SoundConstants.h"

namespace {
// The correction climbs from 0 to 1 in the sample before a wrap and from -1 to 0 in the one after,
// so a falling edge subtracts it and a rising edge adds it. With dt 0.02, t 0.01 gives -0.25.
double polyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

void Oscillator::advance(double freq) {
    lastDt = freq / SAMPLE_RATE;
    phase += lastDt;
    phase -= std::floor(phase);
}

float Oscillator::sine(double freq) {
    const double out = std::sin(2.0 * M_PI * phase);
    advance(freq);
    return float(out);
}

float Oscillator::sinePm(double freq, double modulation) {
    const double out = std::sin(2.0 * M_PI * phase + modulation);
    advance(freq);
    return float(out);
}

float Oscillator::saw(double freq) {
    const double dt = freq / SAMPLE_RATE;
    double out = 2.0 * phase - 1.0;
    out -= polyBlep(phase, dt);
    advance(freq);
    return float(out);
}

float Oscillator::pulse(double freq, double duty) {
    const double dt = freq / SAMPLE_RATE;
    double out = phase < duty ? 1.0 : -1.0;
    out += polyBlep(phase, dt);
    double t2 = phase - duty;
    t2 -= std::floor(t2);
    out -= polyBlep(t2, dt);
    // Centre the waveform so narrow pulses carry no offset.
    out -= 2.0 * duty - 1.0;
    advance(freq);
    return float(out);
}

float Oscillator::triangle(double freq) {
    const double out = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    advance(freq);
    return float(out);
}
