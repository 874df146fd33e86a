#pragma once
// State-variable filter (trapezoidal form). It stays stable while its cutoff moves every sample,
// which the sweeps of the effects and the filter envelopes of the instruments rely on.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    // cutoff in Hz, q > 0 (0.707 flat, higher rings).
    Out process(float in, float cutoff, float q, float sampleRate);
    float lowpass(float in, float cutoff, float q, float sampleRate) { return process(in, cutoff, q, sampleRate).low; }
    float bandpass(float in, float cutoff, float q, float sampleRate) {
        return process(in, cutoff, q, sampleRate).band;
    }
    float highpass(float in, float cutoff, float q, float sampleRate) {
        return process(in, cutoff, q, sampleRate).high;
    }

private:
    float ic1 = 0.0f, ic2 = 0.0f;
};
