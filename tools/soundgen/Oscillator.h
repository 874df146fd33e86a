#pragma once
// A phase accumulator with band-limited shapes. At 22,050 Hz a naive saw or pulse aliases
// audibly from the middle of the keyboard up, so the edges are smoothed with polyBLEP.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : phase(startPhase) {}
    // Each call returns one sample at the given frequency and advances the phase.
    float sine(double freq);
    float saw(double freq);
    float pulse(double freq, double duty);
    float square(double freq) { return pulse(freq, 0.5); }
    float triangle(double freq);
    // Sine whose phase is pushed by a modulator (phase modulation, "FM" in synthesiser speech).
    float sinePm(double freq, double modulation);
    double currentPhase() const { return phase; }

private:
    void advance(double freq);
    double phase;
    double lastDt = 0.0;
};
