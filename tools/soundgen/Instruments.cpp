/*
 * Builds the functions that turn one note into samples: each factory returns a lambda that
 * captures at most a few constants, such as a duty or a decay time. Oscillators, filters and noise
 * sources are created inside the call, so notes share none of their state. That state moves on
 * with each sample, so every signal path has its own object and must be stepped in time order.
 * Sustained voices last for the gate and then a release, while drums and the glockenspiel ignore
 * the gate and have a fixed length.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Oscillator.h"
#include "Rng.h"
#include "Svf.h"
#include "Voices.h"

namespace instruments {

Instrument kick() {
    return [](double, float, float velocity, uint64_t seed) {
        Rng rng(seed);
        Svf hp;
        Signal s = thump(150.0f, 48.0f, 0.06f, 0.16f, 0.4);
        // The noise adds a click to the attack: with a 2 ms time constant it is below 1% after 10
        // ms, leaving the thump alone.
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = velocity * (s[i] + 0.3f * hp.highpass(rng.bipolar(), 3000.0f, 0.7f, SAMPLE_RATE_F) *
                                          expDecay(timeAt(int(i)), 0.002f));
        return s;
    };
}

Instrument snare() {
    return [](double, float, float velocity, uint64_t seed) {
        Rng rng(seed);
        Oscillator tone;
        Svf bp, hp;
        return render(0.3, [&](float t) {
            const float n = rng.bipolar();
            const float body = 0.5f * tone.sine(expGlide(t, 220.0f, 180.0f, 0.03f)) * expDecay(t, 0.045f);
            const float wires =
                (bp.bandpass(n, 3500.0f, 0.7f, SAMPLE_RATE_F) + 0.6f * hp.highpass(n, 6000.0f, 0.7f, SAMPLE_RATE_F)) *
                attackDecay(t, 0.001f, 0.08f);
            return velocity * (body + 1.2f * wires);
        });
    };
}

Instrument clap() {
    return [](double, float, float velocity, uint64_t seed) {
        Rng rng(seed);
        Svf bp;
        return render(0.3, [&](float t) {
            // The later bursts start at 11 and 22 ms because expDecay is 0 for negative time, and
            // the last one decays slowly to form the tail. Overlaps can pass 1 (about 1.07 at 22
            // ms), hence the cap below.
            const float bursts = expDecay(t, 0.004f) + expDecay(t - 0.011f, 0.004f) + expDecay(t - 0.022f, 0.07f);
            return velocity * 1.5f * bp.bandpass(rng.bipolar(), 1300.0f, 1.2f, SAMPLE_RATE_F) * std::min(1.0f, bursts);
        });
    };
}

namespace {
Instrument hat(float tau, double seconds) {
    return [tau, seconds](double, float, float velocity, uint64_t seed) {
        Rng rng(seed);
        Svf hp, hp2;
        return render(seconds, [&](float t) {
            const float n =
                hp2.highpass(hp.highpass(rng.bipolar(), 7000.0f, 0.7f, SAMPLE_RATE_F), 7000.0f, 0.7f, SAMPLE_RATE_F);
            return velocity * 0.8f * n * attackDecay(t, 0.0008f, tau);
        });
    };
}
}  // namespace

Instrument hatClosed() { return hat(0.018f, 0.1); }
Instrument hatOpen() { return hat(0.12f, 0.45); }
Instrument crash() { return hat(0.7f, 2.0); }

Instrument timpani() {
    return [](double freq, float, float velocity, uint64_t seed) {
        Rng rng(seed);
        Svf lp;
        // Follows the note's pitch, unlike the other drums here; the first frequency passed is 4%
        // above it, 104 Hz for a 100 Hz note.
        Signal s = thump(float(freq) * 1.04f, float(freq), 0.08f, 0.45f, 1.2);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = velocity * (s[i] + 0.3f * lp.lowpass(rng.bipolar(), 400.0f, 0.7f, SAMPLE_RATE_F) *
                                          expDecay(timeAt(int(i)), 0.03f));
        return s;
    };
}

Instrument slapBass() {
    return [](double freq, float gate, float velocity, uint64_t) {
        Oscillator saw, sub;
        Svf lp;
        return render(gate + 0.2f, [&](float t) {
            const float src = 0.6f * saw.saw(freq) + 0.5f * sub.square(freq * 0.5);
            // Velocity opens the filter as well as raising the level: at velocity 1 the cutoff
            // starts at 2780 Hz and is near 1136 Hz after 50 ms, while at 0.5 it starts at 1480
            // Hz.
            const float cutoff = 180.0f + 2600.0f * velocity * expDecay(t, 0.05f);
            return velocity * adsr(t, gate, 0.003f, 0.25f, 0.6f, 0.03f) * lp.lowpass(src, cutoff, 2.5f, SAMPLE_RATE_F);
        });
    };
}

Instrument electricPiano() {
    return [](double freq, float gate, float velocity, uint64_t) {
        Oscillator carrier, mod, tine, trem;
        return render(gate + 0.8f, [&](float t) {
            // The index sets the brightness: at velocity 1 it falls from 1.85 towards 0.25, so
            // hard notes start bright and mellow with time. Running the modulator at the carrier's
            // own frequency keeps the sidebands on harmonics of the note.
            const float index = 1.6f * velocity * expDecay(t, 0.35f) + 0.25f;
            const float body = carrier.sinePm(freq, index * mod.sine(freq));
            const float bell = 0.12f * tine.sine(freq * 4.0) * expDecay(t, 0.06f);
            const float tremolo = 1.0f + 0.1f * trem.sine(4.5);
            return velocity * tremolo * adsr(t, gate, 0.004f, 1.0f, 0.35f, 0.15f) * (body + bell);
        });
    };
}

Instrument synthLead() {
    return [](double freq, float gate, float velocity, uint64_t) {
        Oscillator a, b, vib;
        Svf lp;
        return render(gate + 0.35f, [&](float t) {
            // Vibrato waits 0.12 s and reaches its full 0.8% at 0.27 s, so short notes stay
            // steady.
            const float depth = 0.008f * std::clamp((t - 0.12f) / 0.15f, 0.0f, 1.0f);
            const double f = freq * (1.0 + depth * vib.sine(5.5));
            const float src = 0.6f * a.pulse(f, 0.35) + 0.4f * b.saw(f * 1.004);
            return velocity * adsr(t, gate, 0.01f, 0.3f, 0.7f, 0.06f) * lp.lowpass(src, 2800.0f, 1.2f, SAMPLE_RATE_F);
        });
    };
}

Instrument pad() {
    return [](double freq, float gate, float velocity, uint64_t) {
        Oscillator a, b(0.3), c(0.6);
        Svf lp;
        return render(gate + 1.5f, [&](float t) {
            const float src = (a.saw(freq * 0.994) + b.saw(freq) + c.saw(freq * 1.006)) / 3.0f;
            // A gate shorter than the 0.25 s attack never reaches full level: at 0.1 s adsr
            // releases from 0.4.
            return velocity * adsr(t, gate, 0.25f, 1.0f, 0.8f, 0.35f) * lp.lowpass(src, 1400.0f, 0.8f, SAMPLE_RATE_F);
        });
    };
}

namespace {
Instrument brassVoice(float attack, float release, float brightness, float vibrato) {
    return [=](double freq, float gate, float velocity, uint64_t) {
        Brass b;
        b.freq = freq;
        b.attack = attack;
        // Attack and hold together fill the gate: 0.2 s with a 0.02 s attack leaves 0.18 s. The
        // floor keeps hold positive when the note is shorter than the attack.
        b.hold = std::max(0.01f, gate - attack);
        b.release = release;
        b.brightness = brightness;
        b.vibrato = vibrato;
        b.level = velocity;
        return brass(b);
    };
}
}  // namespace

Instrument brassSection() { return brassVoice(0.02f, 0.06f, 2400.0f, 0.0f); }
Instrument trumpet() { return brassVoice(0.025f, 0.07f, 3600.0f, 0.007f); }

Instrument tuba() {
    return [](double freq, float gate, float velocity, uint64_t) {
        Oscillator a, b;
        Svf lp;
        return render(gate + 0.3f, [&](float t) {
            const float src = a.sine(freq) + 0.5f * b.saw(freq);
            return velocity * adsr(t, gate, 0.02f, 0.3f, 0.7f, 0.06f) * lp.lowpass(src, 700.0f, 0.9f, SAMPLE_RATE_F);
        });
    };
}

Instrument glockenspiel() {
    return [](double freq, float, float velocity, uint64_t) {
        Oscillator p1, p2, p3;
        return render(1.2, [&](float t) {
            // The overtones are not whole multiples of the note, which gives the metallic ring.
            // Their own decays multiply the shared one, so the 2.76 partial fades with a time
            // constant of about 0.115 s, not 0.15 s.
            return velocity * attackDecay(t, 0.001f, 0.5f) *
                   (p1.sine(freq) + 0.3f * p2.sine(freq * 2.76) * expDecay(t, 0.15f) +
                    0.15f * p3.sine(freq * 5.4) * expDecay(t, 0.05f));
        });
    };
}

namespace {
// Chip voices move in 16 volume steps, like the sound chips they imitate.
float quantise16(float x) { return std::round(x * 7.5f) / 7.5f; }
}  // namespace

Instrument chipPulse(double duty) {
    return [duty](double freq, float gate, float velocity, uint64_t) {
        Oscillator osc, vib;
        return render(gate + 0.05f, [&](float t) {
            const float depth = 0.012f * std::clamp((t - 0.18f) / 0.1f, 0.0f, 1.0f);
            // Rounding after velocity is applied moves the level in steps of 1/7.5: a sustain of
            // 0.65 at velocity 1 becomes 0.667. Levels below about 0.067 round to zero, so the
            // release reaches full silence within the 0.05 s tail.
            const float env = quantise16(velocity * adsr(t, gate, 0.002f, 0.15f, 0.65f, 0.015f));
            return env * osc.pulse(freq * (1.0 + depth * vib.sine(6.0)), duty);
        });
    };
}

Instrument chipTriangle() {
    return [](double freq, float gate, float velocity, uint64_t) {
        Oscillator osc;
        Svf smooth;
        return render(gate + 0.02f, [&](float t) {
            // A 4-bit staircase triangle, its sharpest edges softened so it does not alias at this rate.
            const float stair = quantise16(osc.triangle(freq));
            return velocity * adsr(t, gate, 0.002f, 1.0f, 1.0f, 0.008f) *
                   smooth.lowpass(stair, 6000.0f, 0.7f, SAMPLE_RATE_F);
        });
    };
}

Instrument chipKick() {
    return [](double, float, float velocity, uint64_t) {
        Oscillator osc(0.25);  // starts at a zero crossing: no click on the downbeat
        return render(0.15, [&](float t) {
            return velocity * quantise16(expDecay(t, 0.05f)) * osc.triangle(expGlide(t, 220.0f, 50.0f, 0.05f));
        });
    };
}

namespace {
// Noise held for a few samples at a time: the coarse hiss of a chip's noise channel.
Instrument chipNoise(int hold, float tau, double seconds, float level) {
    return [hold, tau, seconds, level](double, float, float velocity, uint64_t seed) {
        Rng rng(seed);
        float held = 0.0f;
        int count = 0;
        return render(seconds, [&](float t) {
            // A random sign is drawn on the first sample and then once every hold samples, so hold
            // must not be 0. At 22,050 Hz a hold of 3 gives 7350 draws a second, a coarser hiss
            // than a hold of 1.
            if (count++ % hold == 0) held = rng.unit() < 0.5f ? -1.0f : 1.0f;
            return level * velocity * quantise16(expDecay(t, tau)) * held;
        });
    };
}
}  // namespace

Instrument chipSnare() { return chipNoise(3, 0.06f, 0.25, 0.7f); }
Instrument chipHat() { return chipNoise(1, 0.015f, 0.06, 0.4f); }

}  // namespace instruments
