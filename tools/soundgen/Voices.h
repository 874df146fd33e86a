#pragma once
// Sound sources shared by the effects and the music's instruments.
#include "Signal.h"

// Calls f(t) once per sample, in order, for `seconds`; t is the time in seconds.
template <class F>
Signal render(double seconds, F f) {
    Signal out(std::size_t(samplesFor(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(timeAt(int(i)));
    return out;
}

// A brass-like note: two detuned saws whose lowpass opens with the swell, optional vibrato.
struct Brass {
    double freq = 440.0;
    float attack = 0.03f, hold = 0.3f, release = 0.08f;
    float brightness = 3000.0f;
    float vibrato = 0.0f;  // depth as a fraction of the frequency, at 5.5 Hz, after the first 0.15 s
    float level = 1.0f;
};
Signal brass(const Brass& b);

// A low, damped knock: a sine falling from `from` to `to` Hz over `glide` seconds, decaying with `tau`.
Signal thump(float from, float to, float glide, float tau, double seconds);
