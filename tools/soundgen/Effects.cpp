#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Envelope.h"
#include "Oscillator.h"
#include "Pitch.h"
#include "Rng.h"
#include "Svf.h"
#include "Voices.h"

namespace effects {
namespace {

constexpr float TWO_PI = float(2.0 * M_PI);

// A one-shot's last step: no click at the end, no offset.
Signal finish(Signal s, double fadeSeconds = 0.01) {
    removeDc(s);
    fadeOut(s, fadeSeconds);
    return s;
}

// Removes what a sound recorded at a lower rate could not hold: two passes of a lowpass just
// below the old Nyquist frequency. Used for the reduced-rate variants of the chicken voices.
Signal bandLimit(Signal s, float cutoff) {
    for (int pass = 0; pass < 2; ++pass) {
        Svf f;
        for (float& x : s) x = f.lowpass(x, cutoff, 0.707f, SAMPLE_RATE_F);
    }
    return s;
}

// A voice shaped like a hen's: a buzzy pulse at f0(t) with breath noise, through three formant
// bands ("aw": the lowest two around 800 and 1300 Hz).
struct Squawk {
    std::function<float(float)> f0;
    std::function<float(float)> amp;
    float formant1 = 820.0f, formant2 = 1350.0f, formant3 = 2700.0f;
    float rasp = 0.5f;
    float duration = 0.3f;
    uint64_t seed = 1;
};

Signal squawk(const Squawk& v) {
    Rng rng(v.seed);
    Oscillator glottis, halfRate;
    Svf jitterLp, f1, f2, f3, breath;
    return render(v.duration, [&](float t) {
        const float jitter = jitterLp.lowpass(rng.bipolar(), 40.0f, 0.7f, SAMPLE_RATE_F);
        const float freq = v.f0(t) * (1.0f + 0.12f * jitter);
        // Every other glottal cycle weaker: the creak that makes a hen's call harsh rather than sung.
        const float creak = halfRate.currentPhase() < 0.5 ? 1.0f : 0.55f;
        halfRate.sine(freq * 0.5f);
        const float src =
            creak * glottis.pulse(freq, 0.22) + v.rasp * breath.highpass(rng.bipolar(), 1500.0f, 0.7f, SAMPLE_RATE_F);
        const float voiced = f1.bandpass(src, v.formant1, 4.0f, SAMPLE_RATE_F) +
                             0.8f * f2.bandpass(src, v.formant2, 5.0f, SAMPLE_RATE_F) +
                             0.35f * f3.bandpass(src, v.formant3, 6.0f, SAMPLE_RATE_F);
        return voiced * v.amp(t);
    });
}

// A click made of a short band of noise and a tiny tone, twice: press and release.
Signal clickOf(float tone, float band, float releaseAt, uint64_t seed) {
    Rng rng(seed);
    Oscillator osc;
    Svf bp;
    return finish(render(0.06,
                         [&](float t) {
                             float env = expDecay(t, 0.0015f) + 0.45f * expDecay(t - releaseAt, 0.0012f);
                             float toneEnv = expDecay(t, 0.004f) + 0.4f * expDecay(t - releaseAt, 0.003f);
                             return bp.bandpass(rng.bipolar(), band, 1.5f, SAMPLE_RATE_F) * env * 1.6f +
                                    0.5f * osc.sine(tone) * toneEnv;
                         }),
                  0.005);
}

// Noise through a lowpass that closes: the body of every explosion.
struct Blast {
    float cutoffFrom, cutoffTo, closeTime;
    float tau;  // decay of the noise
    float subFrom, subTo, subTau, subLevel;
    float crackle;  // level of the sparse crackles
    double seconds;
    uint64_t seed;
};

Signal blast(const Blast& b) {
    Rng rng(b.seed);
    Svf lp, lp2, crackBand;
    Oscillator sub;
    return render(b.seconds, [&](float t) {
        const float cutoff = expGlide(t, b.cutoffFrom, b.cutoffTo, b.closeTime);
        const float noise =
            lp2.lowpass(lp.lowpass(rng.bipolar(), cutoff, 0.8f, SAMPLE_RATE_F), cutoff * 1.5f, 0.7f, SAMPLE_RATE_F);
        const float body = noise * attackDecay(t, 0.004f, b.tau) * 2.2f;
        const float low =
            sub.sine(expGlide(t, b.subFrom, b.subTo, 0.4f)) * attackDecay(t, 0.003f, b.subTau) * b.subLevel;
        float spark = 0.0f;
        if (rng.unit() < 0.004f * expDecay(t, b.tau * 0.6f)) spark = rng.bipolar() * 4.0f * expDecay(t, b.tau);
        const float crack = crackBand.bandpass(spark, 1600.0f, 2.0f, SAMPLE_RATE_F) * b.crackle;
        return softClip(1.4f * (body + low + crack));
    });
}

// Combustion engine: a burst at every firing, rate(t) firings per second, through the resonances
// of the block and the exhaust; `level(t)` scales it.
Signal engine(double seconds, const std::function<float(float)>& rate, const std::function<float(float)>& level,
              uint64_t seed) {
    Rng rng(seed);
    Svf block, exhaust, rattle, out, rumble;
    double phase = 1.0;  // the first firing comes at once
    float pulseAge = 1.0f;
    float pulseLevel = 1.0f;
    return render(seconds, [&](float t) {
        phase += rate(t) / SAMPLE_RATE;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            pulseAge = 0.0f;
            pulseLevel = 0.75f + 0.25f * rng.unit();
        }
        pulseAge += 1.0f / SAMPLE_RATE_F;
        const float bang = pulseLevel * expDecay(pulseAge, 0.01f) * rng.bipolar();
        const float body = 3.0f * block.bandpass(bang, 170.0f, 1.5f, SAMPLE_RATE_F) +
                           1.5f * exhaust.bandpass(bang, 420.0f, 2.0f, SAMPLE_RATE_F);
        const float metal = rattle.bandpass(bang, 1400.0f, 3.0f, SAMPLE_RATE_F);
        const float mixed = softClip(2.0f * body + 0.4f * metal);
        return level(t) * rumble.highpass(out.lowpass(mixed, 3000.0f, 0.7f, SAMPLE_RATE_F), 60.0f, 0.7f, SAMPLE_RATE_F);
    });
}

}  // namespace

// ---------------------------------------------------------------- interface

Signal mouseClick() { return clickOf(1900.0f, 3600.0f, 0.018f, 11); }

// The in-game click sits a little lower, so the two never sound like one sound played twice.
Signal click() { return clickOf(1400.0f, 2600.0f, 0.024f, 12); }

Signal pop() {
    Rng rng(13);
    Oscillator osc;
    Svf bp;
    return finish(render(0.11, [&](float t) {
        const float bubble = osc.sine(expGlide(t, 320.0f, 1500.0f, 0.03f)) * attackDecay(t, 0.002f, 0.022f);
        const float snap = bp.bandpass(rng.bipolar(), 2500.0f, 1.2f, SAMPLE_RATE_F) * expDecay(t, 0.002f);
        return bubble + 0.6f * snap;
    }));
}

Signal shortBleep() {
    Oscillator a, b;
    return finish(render(0.09, [&](float t) {
        const float env = adsr(t, 0.06f, 0.002f, 0.05f, 0.7f, 0.008f);
        return env * (a.sine(1568.0) + 0.3f * b.sine(3136.0));
    }));
}

Signal switchWeapon() {
    Oscillator osc;
    Svf lp;
    return finish(render(0.17, [&](float t) {
        const bool second = t >= 0.065f;
        const float local = second ? t - 0.065f : t;
        const float env = adsr(local, second ? 0.07f : 0.05f, 0.002f, 0.04f, 0.6f, 0.006f);
        return env * lp.lowpass(osc.square(second ? 1318.5 : 987.8), 4500.0f, 0.7f, SAMPLE_RATE_F);
    }));
}

// ---------------------------------------------------------------- shots

Signal weaponDefault() {
    Rng rng(21);
    Oscillator sq, sw;
    Svf lp, hp;
    return finish(render(0.26, [&](float t) {
        const double f = expGlide(t, 1600.0f, 260.0f, 0.16f);
        const float src = 0.6f * sq.square(f) + 0.4f * sw.saw(f * 1.006);
        const float tone = lp.lowpass(src, expGlide(t, 6000.0f, 1000.0f, 0.16f), 1.2f, SAMPLE_RATE_F);
        const float hiss = hp.highpass(rng.bipolar(), 3000.0f, 0.7f, SAMPLE_RATE_F) * expDecay(t, 0.01f);
        return attackDecay(t, 0.002f, 0.07f) * tone + 0.3f * hiss;
    }));
}

Signal weaponLaser() {
    Oscillator carrier, mod, wobble;
    return finish(render(0.22, [&](float t) {
        const double f = expGlide(t, 2800.0f, 700.0f, 0.12f) * (1.0 + 0.03 * wobble.sine(60.0));
        const float index = linearGlide(t, 3.0f, 0.4f, 0.15f);
        return attackDecay(t, 0.002f, 0.06f) * carrier.sinePm(f, index * mod.sine(f * 1.5));
    }));
}

Signal weaponNeutron() {
    Rng rng(23);
    Oscillator a, b, sub;
    Svf lp, zapBand;
    return finish(render(0.4, [&](float t) {
        const double f = expGlide(t, 900.0f, 110.0f, 0.25f);
        const float src = 0.5f * a.saw(f * 1.01) + 0.5f * b.saw(f * 0.99);
        const float tone = lp.lowpass(src, expGlide(t, 4000.0f, 300.0f, 0.3f), 4.0f, SAMPLE_RATE_F);
        const float low = sub.sine(f * 0.5) * 0.6f;
        const float zap = zapBand.bandpass(rng.bipolar(), 1500.0f, 1.0f, SAMPLE_RATE_F) * expDecay(t, 0.03f);
        return attackDecay(t, 0.004f, 0.12f) * (tone + low) + 0.8f * zap;
    }));
}

Signal laserLow() {
    Oscillator sw, vib;
    Svf lp;
    return finish(render(0.42, [&](float t) {
        const double f = expGlide(t, 700.0f, 140.0f, 0.3f) * (1.0 + 0.08 * vib.sine(25.0));
        return attackDecay(t, 0.005f, 0.15f) * lp.lowpass(sw.saw(f), 2500.0f, 2.0f, SAMPLE_RATE_F);
    }));
}

Signal missile() {
    Rng rng(25);
    Svf band, roar, hiss;
    Signal s = render(1.25, [&](float t) {
        const float n = rng.bipolar();
        const float level = attackDecay(t, 0.12f, 0.45f);
        const float whoosh = band.bandpass(n, expGlide(t, 400.0f, 2600.0f, 0.9f), 1.5f, SAMPLE_RATE_F);
        const float rumble = roar.lowpass(n, 300.0f, 1.0f, SAMPLE_RATE_F);
        const float air = hiss.highpass(n, 5000.0f, 0.7f, SAMPLE_RATE_F);
        return level * (1.6f * whoosh + 1.2f * rumble + 0.2f * air);
    });
    Signal ignition = thump(120.0f, 60.0f, 0.1f, 0.08f, 0.3);
    mixInto(s, ignition, 0, 0.8f);
    return finish(s, 0.05);
}

// ---------------------------------------------------------------- chickens and eggs

namespace {
// "BAWK!": one call rising fast to its peak and sinking, with the knock of the hit under it.
Signal hitCall(float rise, float from, float peak, float to, float hold, float formant1, uint64_t seed) {
    Squawk v;
    v.duration = 0.3f;
    v.seed = seed;
    v.formant1 = formant1;
    v.f0 = [=](float t) {
        return t < rise ? linearGlide(t, from, peak, rise) : linearGlide(t - rise, peak, to, 0.26f);
    };
    v.amp = [=](float t) { return adsr(t, hold, 0.01f, 0.08f, 0.6f, 0.04f); };
    Signal s = squawk(v);
    mixInto(s, thump(160.0f, 90.0f, 0.04f, 0.03f, 0.12), 0, 0.5f);
    return s;
}
}  // namespace

Signal chickenHit() { return finish(hitCall(0.04f, 520.0f, 820.0f, 600.0f, 0.16f, 820.0f, 31)); }

// The second take: a touch higher and quicker, and only what a 16 kHz recording could hold.
Signal chickenHit16k() {
    return finish(bandLimit(hitCall(0.035f, 560.0f, 880.0f, 640.0f, 0.15f, 860.0f, 32), 7600.0f));
}

namespace {
// "buk-ba-GAWK": two short clucks and a loud call, with feathers flying off after it.
Signal pluckCall(float pitch, uint64_t seed) {
    Signal s;
    struct Syllable {
        float at, length, from, peak, to, f1;
    };
    const Syllable parts[] = {{0.0f, 0.06f, 480.0f, 520.0f, 470.0f, 560.0f},
                              {0.085f, 0.05f, 540.0f, 600.0f, 560.0f, 700.0f},
                              {0.15f, 0.22f, 600.0f, 920.0f, 640.0f, 840.0f}};
    uint64_t n = 0;
    for (const Syllable& p : parts) {
        Squawk v;
        v.duration = p.length + 0.05f;
        v.seed = seed + n++;
        v.formant1 = p.f1;
        v.f0 = [p, pitch](float t) {
            const float rise = p.length * 0.25f;
            return pitch * (t < rise ? linearGlide(t, p.from, p.peak, rise)
                                     : linearGlide(t - rise, p.peak, p.to, p.length - rise));
        };
        v.amp = [p](float t) { return adsr(t, p.length, 0.006f, 0.05f, 0.7f, 0.02f); };
        mixInto(s, squawk(v), samplesFor(p.at), n == 3 ? 1.0f : 0.7f);
    }
    Rng rng(seed + 9);
    Svf hp;
    Signal feathers = render(0.3, [&](float t) {
        return hp.highpass(rng.bipolar(), 3000.0f, 0.7f, SAMPLE_RATE_F) * attackDecay(t, 0.05f, 0.06f);
    });
    mixInto(s, feathers, samplesFor(0.1), 0.25f);
    s.resize(size_t(samplesFor(0.5)), 0.0f);
    return s;
}
}  // namespace

Signal chickenPluck() { return finish(pluckCall(1.0f, 41)); }

Signal chickenPluck16k() { return finish(bandLimit(pluckCall(1.05f, 45), 7600.0f)); }

Signal chickenDie() {
    Squawk v;
    v.duration = 0.85f;
    v.seed = 51;
    v.rasp = 0.6f;
    v.f0 = [](float t) {
        const float wobble = 1.0f + std::min(0.1f, 0.12f * t) * std::sin(TWO_PI * 9.0f * t);
        return expGlide(t, 900.0f, 300.0f, 0.7f) * wobble;
    };
    v.amp = [](float t) { return adsr(t, 0.55f, 0.03f, 0.3f, 0.7f, 0.08f); };
    return finish(bandLimit(squawk(v), 5200.0f), 0.05);
}

Signal eggDrop() {
    Oscillator osc, second;
    return finish(render(0.34, [&](float t) {
        const double f = expGlide(t, 1100.0f, 380.0f, 0.18f);
        return attackDecay(t, 0.004f, 0.08f) * (osc.sine(f) + 0.2f * second.sine(2.0 * f));
    }));
}

Signal eggSplat() {
    Rng rng(61);
    Svf lp, squelch;
    Oscillator wob;
    Signal s = render(0.4, [&](float t) {
        const float n = rng.bipolar();
        const float splash =
            lp.lowpass(n, expGlide(t, 3500.0f, 400.0f, 0.2f), 1.2f, SAMPLE_RATE_F) * attackDecay(t, 0.002f, 0.08f);
        const float wet = squelch.bandpass(n, 600.0f * (1.0f + 0.3f * wob.sine(30.0)), 6.0f, SAMPLE_RATE_F) *
                          attackDecay(t - 0.02f, 0.01f, 0.08f);
        return 1.5f * splash + 2.0f * wet;
    });
    mixInto(s, thump(120.0f, 60.0f, 0.06f, 0.05f, 0.2), 0, 0.7f);
    return finish(s);
}

Signal crack() {
    // A big shell giving way: a run of sharp snaps over a dense crackle, loud enough in its body
    // to cut through the gunfire it always plays over.
    Rng rng(71);
    Signal s(size_t(samplesFor(0.36)), 0.0f);
    const float times[] = {0.0f, 0.022f, 0.04f, 0.07f, 0.095f, 0.12f, 0.15f, 0.185f, 0.21f, 0.245f};
    for (float at : times) {
        const float ring = 1800.0f + 2700.0f * rng.unit();
        const float level = 0.6f + 0.4f * rng.unit();
        Svf bp;
        Signal snap = render(0.05, [&](float t) {
            const float impulse = t < 1.0f / SAMPLE_RATE_F ? 12.0f : 0.0f;
            return bp.bandpass(impulse + rng.bipolar() * expDecay(t, 0.006f), ring, 3.0f, SAMPLE_RATE_F);
        });
        mixInto(s, snap, samplesFor(at), level);
    }
    Svf grain, body;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeAt(int(i));
        const float crackle = rng.unit() < 0.08f ? rng.bipolar() : 0.0f;
        s[i] += 1.2f * grain.highpass(crackle, 2200.0f, 0.7f, SAMPLE_RATE_F) * attackDecay(t, 0.004f, 0.2f) +
                0.3f * body.bandpass(rng.bipolar(), 1100.0f, 1.0f, SAMPLE_RATE_F) * attackDecay(t, 0.005f, 0.16f);
        s[i] = softClip(2.5f * s[i]);
    }
    s.resize(size_t(samplesFor(0.36)));
    return finish(s, 0.03);
}

// ---------------------------------------------------------------- food and coins

namespace {
Signal bite(float crunchBand, uint64_t seed) {
    Rng rng(seed);
    Svf bp, lp;
    Signal s = render(0.12, [&](float t) {
        const float grain = rng.unit() < 0.25f ? rng.bipolar() * 3.0f : rng.bipolar() * 0.4f;
        return lp.lowpass(bp.bandpass(grain, crunchBand, 1.0f, SAMPLE_RATE_F), 3000.0f, 0.7f, SAMPLE_RATE_F) *
               attackDecay(t, 0.003f, 0.03f);
    });
    mixInto(s, thump(180.0f, 90.0f, 0.03f, 0.02f, 0.1), 0, 0.6f);
    return s;
}
}  // namespace

Signal chomp() {
    Signal s;
    mixInto(s, bite(1200.0f, 81), 0, 1.0f);
    mixInto(s, bite(1000.0f, 82), samplesFor(0.11), 0.8f);
    return finish(s);
}

Signal chompBig() {
    Signal s;
    const float at[] = {0.0f, 0.17f, 0.34f};
    for (int i = 0; i < 3; ++i) {
        mixInto(s, bite(900.0f - 100.0f * float(i), 91 + uint64_t(i)), samplesFor(at[i]), 1.0f);
        // The cartoon "nom" after each bite: a closed-mouth hum.
        Oscillator hum;
        Svf lp;
        Signal nom = render(0.12, [&](float t) {
            return lp.lowpass(hum.pulse(expGlide(t, 170.0f, 140.0f, 0.12f), 0.3), 700.0f, 1.5f, SAMPLE_RATE_F) *
                   adsr(t, 0.08f, 0.01f, 0.04f, 0.7f, 0.02f);
        });
        mixInto(s, nom, samplesFor(at[i] + 0.03f), 0.6f);
        mixInto(s, thump(140.0f, 60.0f, 0.05f, 0.04f, 0.12), samplesFor(at[i]), 0.7f);
    }
    s.resize(size_t(samplesFor(0.62)), 0.0f);
    return finish(s);
}

Signal coinBounce() {
    Rng rng(101);
    Signal s;
    float at = 0.0f, gap = 0.22f, level = 1.0f;
    for (int bounce = 0; bounce < 9; ++bounce) {
        const float tau = 0.16f * std::max(0.3f, level);
        const float detune = 1.0f + 0.01f * rng.bipolar();
        Oscillator p1, p2, p3;
        Signal ting = render(0.5, [&](float t) {
            const float env = attackDecay(t, 0.001f, tau);
            return env * (p1.sine(1800.0 * detune) + 0.6f * p2.sine(4968.0 * detune) * expDecay(t, tau * 0.5f) +
                          0.3f * p3.sine(9720.0 * detune) * expDecay(t, tau * 0.25f));
        });
        mixInto(s, ting, samplesFor(at), level);
        at += gap;
        gap *= 0.72f;
        level *= 0.72f;
    }
    s.resize(size_t(samplesFor(1.2)), 0.0f);
    return finish(s, 0.05);
}

// ---------------------------------------------------------------- explosions

Signal explosion() {
    return finish(blast({5000.0f, 150.0f, 1.2f, 0.45f, 60.0f, 30.0f, 0.35f, 1.2f, 1.0f, 2.0, 111}), 0.1);
}

Signal explosionMedium() {
    return finish(blast({4000.0f, 250.0f, 0.7f, 0.25f, 75.0f, 40.0f, 0.2f, 0.8f, 0.7f, 1.1, 121}), 0.08);
}

Signal smallBoom() {
    Rng rng(131);
    Svf lp;
    Signal s = render(0.6, [&](float t) {
        return lp.lowpass(rng.bipolar(), expGlide(t, 1800.0f, 300.0f, 0.25f), 0.9f, SAMPLE_RATE_F) *
               attackDecay(t, 0.002f, 0.1f) * 1.8f;
    });
    mixInto(s, thump(110.0f, 45.0f, 0.15f, 0.12f, 0.6), 0, 1.0f);
    for (float& x : s) x = softClip(1.5f * x);
    return finish(s, 0.05);
}

// ---------------------------------------------------------------- jingles

namespace {
void addBrass(Signal& s, double note, float at, float hold, float level, float vibrato = 0.0f,
              float brightness = 3000.0f) {
    Brass b;
    b.freq = midiToHz(note);
    b.hold = hold;
    b.level = level;
    b.vibrato = vibrato;
    b.brightness = brightness;
    mixInto(s, brass(b), samplesFor(at), 1.0f);
}
}  // namespace

Signal fanfare() {
    Signal s;
    // G4 C5 E5, then G5 held with the third below it.
    addBrass(s, 67, 0.0f, 0.06f, 0.8f);
    addBrass(s, 72, 0.09f, 0.06f, 0.8f);
    addBrass(s, 76, 0.18f, 0.06f, 0.8f);
    addBrass(s, 79, 0.27f, 0.38f, 1.0f, 0.012f);
    addBrass(s, 76, 0.27f, 0.38f, 0.6f, 0.012f);
    return finish(s, 0.05);
}

Signal fanfareBig() {
    Signal s;
    for (int i = 0; i < 3; ++i) addBrass(s, 72, 0.08f * float(i), 0.04f, 0.7f);
    const double f[] = {65, 69, 72, 77};
    const double g[] = {67, 71, 74, 79};
    const double c[] = {72, 76, 79, 84};
    for (double n : f) addBrass(s, n, 0.24f, 0.18f, 0.45f);
    for (double n : g) addBrass(s, n, 0.5f, 0.18f, 0.45f);
    for (double n : c) addBrass(s, n, 0.76f, 0.8f, 0.5f, 0.01f, 3500.0f);
    addBrass(s, 48, 0.76f, 0.8f, 0.5f, 0.0f, 1200.0f);
    // Timpani roll under the last chord, and a cymbal.
    Rng rng(141);
    for (int i = 0; i < 12; ++i) {
        const float level = 0.25f + 0.03f * float(i);
        mixInto(s, thump(98.0f, 92.0f, 0.1f, 0.15f, 0.4), samplesFor(0.76f + 0.06f * float(i)), level);
    }
    Svf hp;
    Signal cymbal = render(1.2, [&](float t) {
        return hp.highpass(rng.bipolar(), 5000.0f, 0.7f, SAMPLE_RATE_F) * attackDecay(t, 0.003f, 0.4f);
    });
    mixInto(s, cymbal, samplesFor(0.76f), 0.35f);
    return finish(s, 0.15);
}

Signal extraLife() {
    Signal s;
    const double notes[] = {72, 76, 79, 84, 79, 84};
    for (int i = 0; i < 6; ++i) {
        const bool last = i == 5;
        const float hold = last ? 0.25f : 0.055f;
        Oscillator osc, vib;
        Signal n = render(hold + 0.08f, [&](float t) {
            const double f = midiToHz(notes[i]) * (1.0 + (last ? 0.01 * vib.sine(8.0) : 0.0));
            return osc.pulse(f, 0.25) * adsr(t, hold, 0.002f, 0.1f, 0.7f, 0.015f);
        });
        mixInto(s, n, samplesFor(0.07f * float(i)), 1.0f);
        // A quiet echo, the way the old consoles faked space.
        mixInto(s, n, samplesFor(0.07f * float(i) + 0.105f), 0.3f);
    }
    return finish(s, 0.03);
}

Signal bonewah() {
    Oscillator a, b, vib, plunger;
    Svf lp;
    return finish(render(1.4,
                         [&](float t) {
                             // A short "bwah" on Bb3, then a long slide down from A3 to E3 with a widening vibrato,
                             // the plunger opening and closing over each note.
                             double freq;
                             float env, open;
                             if (t < 0.36f) {
                                 freq = midiToHz(58);
                                 env = adsr(t, 0.28f, 0.03f, 0.2f, 0.8f, 0.03f);
                                 open = std::sin(float(M_PI) * std::min(1.0f, t / 0.3f));
                             } else {
                                 const float u = t - 0.4f;
                                 freq = midiToHz(linearGlide(u, 57.0f, 52.0f, 0.85f)) *
                                        (1.0 + std::min(0.05f, 0.06f * std::max(u, 0.0f)) * vib.sine(5.0));
                                 env = adsr(u, 0.85f, 0.05f, 0.3f, 0.85f, 0.06f);
                                 open = 0.5f + 0.5f * std::sin(float(M_PI) * std::clamp(u / 0.9f, 0.0f, 1.0f)) *
                                                   (0.8f + 0.2f * plunger.sine(2.0));
                             }
                             const float src = 0.5f * a.saw(freq * 1.002) + 0.5f * b.saw(freq * 0.998);
                             return env * lp.lowpass(src, 300.0f + 1800.0f * open, 2.5f, SAMPLE_RATE_F);
                         }),
                  0.05);
}

Signal suspense() {
    Signal s;
    // Timpani strokes on D2, then a low brass swell on a tritone with a high trembling second.
    mixInto(s, thump(74.0f, 72.0f, 0.2f, 0.5f, 1.2), 0, 1.0f);
    mixInto(s, thump(74.0f, 72.0f, 0.2f, 0.4f, 1.0), samplesFor(0.45), 0.6f);
    Brass low;
    low.attack = 0.6f;
    low.hold = 1.2f;
    low.release = 0.25f;
    low.brightness = 900.0f;
    const double cluster[] = {36, 42, 48};
    for (double n : cluster) {
        low.freq = midiToHz(n);
        low.level = 0.55f;
        mixInto(s, brass(low), samplesFor(0.5), 1.0f);
    }
    Oscillator h1, h2, trem;
    Signal strings = render(2.0, [&](float t) {
        const float env = adsr(t, 1.4f, 0.5f, 1.0f, 1.0f, 0.2f) * (0.75f + 0.25f * trem.sine(12.0));
        return env * 0.25f * (h1.triangle(midiToHz(79)) + h2.triangle(midiToHz(80)));
    });
    mixInto(s, strings, samplesFor(0.7), 1.0f);
    return finish(s, 0.2);
}

// ---------------------------------------------------------------- vehicles

Signal engineStart() {
    Rng rng(151);
    Oscillator starter;
    Svf starterLp, chugLp;
    // The starter motor turns the engine over for 0.7 s...
    Signal s = render(0.75, [&](float t) {
        const float crank = 0.55f + 0.45f * std::sin(TWO_PI * 9.0f * t);
        const float whine =
            starterLp.lowpass(starter.saw(linearGlide(t, 240.0f, 300.0f, 0.3f)), 1000.0f, 1.0f, SAMPLE_RATE_F);
        const float chug = chugLp.lowpass(rng.bipolar(), 1200.0f, 0.8f, SAMPLE_RATE_F);
        return crank * (0.35f * whine + 0.5f * chug * crank * crank);
    });
    // ...then it fires, revs up and settles to idle.
    Signal run = engine(
        1.6,
        [](float t) {
            return t < 0.4f ? linearGlide(t, 12.0f, 48.0f, 0.4f) : linearGlide(t - 0.4f, 48.0f, 24.0f, 0.6f);
        },
        [](float t) { return std::min(1.0f, t / 0.03f) * (t < 0.4f ? 1.0f : linearGlide(t - 0.4f, 1.0f, 0.6f, 0.6f)); },
        152);
    mixInto(s, run, samplesFor(0.7), 1.0f);
    return finish(s, 0.25);
}

Signal engineStop() {
    Signal s = engine(
        1.35, [](float t) { return expGlide(t, 25.0f, 5.0f, 1.2f); },
        [](float t) { return linearGlide(t, 0.8f, 0.3f, 1.3f); }, 161);
    // The engine shudders to a halt on a last clunk.
    mixInto(s, thump(90.0f, 50.0f, 0.08f, 0.06f, 0.25), samplesFor(1.3), 0.4f);
    return finish(s, 0.05);
}

namespace {
// Runs `filter` twice round a loop's samples and keeps the second turn: the filter's state at the
// end then matches what it carries into the start, so a periodic input stays periodic.
void filterRound(Signal& s, const std::function<float(float)>& filter) {
    const Signal dry = s;
    for (int turn = 0; turn < 2; ++turn)
        for (size_t i = 0; i < dry.size(); ++i) {
            const float wet = filter(dry[i]);
            if (turn == 1) s[i] = wet;
        }
}
}  // namespace

Signal policeSiren() {
    // A wail rising and falling twice in the loop. The pitch swings as a sine whose rate and centre
    // both fit a whole number of times in the file, so the phase comes round exactly: the end
    // joins the start with no step in level or pitch.
    const double seconds = 4.0, centre = 950.0, swing = 330.0, rate = 0.5;
    const int n = samplesFor(seconds);
    Signal s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / SAMPLE_RATE;
        const double phase = 2.0 * M_PI * centre * t - (swing / rate) * std::cos(2.0 * M_PI * rate * t);
        // A horn speaker's buzzy tone: odd harmonics strong, a few even ones.
        const double tone = std::sin(phase) + 0.45 * std::sin(3.0 * phase) + 0.2 * std::sin(2.0 * phase) +
                            0.22 * std::sin(5.0 * phase) + 0.1 * std::sin(7.0 * phase);
        s[size_t(i)] = float(tone);
    }
    Svf horn, top;
    filterRound(s, [&](float x) {
        return top.lowpass(x + 0.6f * horn.bandpass(x, 1800.0f, 1.2f, SAMPLE_RATE_F), 4500.0f, 0.7f, SAMPLE_RATE_F);
    });
    removeDc(s);
    return s;
}

Signal copWhistle() {
    // A pea whistle: a shrill tone warbled by the pea rattling in its chamber, with breath, blown
    // "tweet - tweeeet".
    Rng rng(201);
    Oscillator tone, overtone, pea;
    Svf breath, walk;
    return finish(render(1.0,
                         [&](float t) {
                             const float gate = adsr(t, 0.18f, 0.008f, 0.05f, 0.85f, 0.02f) +
                                                adsr(t - 0.3f, 0.55f, 0.008f, 0.05f, 0.85f, 0.03f);
                             const float rattle = pea.sine(32.0);
                             const float drift = walk.lowpass(rng.bipolar(), 8.0f, 0.7f, SAMPLE_RATE_F);
                             const double f = 2750.0 * (1.0 + 0.035 * rattle + 0.02 * drift);
                             const float am = 0.7f + 0.3f * rattle;
                             const float air = breath.bandpass(rng.bipolar(), float(f), 4.0f, SAMPLE_RATE_F);
                             return gate * (am * (tone.sine(f) + 0.15f * overtone.sine(2.0 * f)) + 0.5f * air);
                         }),
                  0.02);
}

Signal gameOver() {
    // Four falling notes, the last held and sinking with a slow vibrato: the game is lost.
    Signal s;
    const double notes[] = {72, 67, 63, 60};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const float at = 0.2f * float(i);
        const float hold = last ? 0.8f : 0.16f;
        Oscillator lead, vib, low;
        Svf lp;
        Signal n = render(hold + 0.3f, [&](float t) {
            const double sink = last ? std::pow(2.0, -linearGlide(t - 0.25f, 0.0f, 1.0f, 0.6f) / 12.0) : 1.0;
            const double f = midiToHz(notes[i]) * sink * (1.0 + (last ? 0.012 * vib.sine(5.0) : 0.0));
            const float voice = 0.7f * lead.pulse(f, 0.3) + 0.5f * low.triangle(f * 0.5);
            return lp.lowpass(voice, 2600.0f, 0.8f, SAMPLE_RATE_F) * adsr(t, hold, 0.004f, 0.15f, 0.75f, 0.06f);
        });
        mixInto(s, n, samplesFor(at), 1.0f);
    }
    return finish(s, 0.08);
}

Signal hoverEngineLoop() {
    // Periodic over its whole length by construction: every frequency completes a whole number of
    // cycles in the file, and the hiss is filtered around the circle, so the end joins the start.
    const int n = samplesFor(2.0);
    const double f0 = 180.0, vibRate = 6.0, vibDepth = 12.0, throb = 3.0, sub = 90.0;
    Signal s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / SAMPLE_RATE;
        const double phase = 2.0 * M_PI * f0 * t - (vibDepth / vibRate) * std::cos(2.0 * M_PI * vibRate * t);
        double tone =
            std::sin(phase) + 0.5 * std::sin(2.0 * phase) + 0.25 * std::sin(3.0 * phase) + 0.12 * std::sin(7.0 * phase);
        tone += 0.5 * std::sin(2.0 * M_PI * sub * t) * (0.6 + 0.4 * std::sin(2.0 * M_PI * throb * t));
        s[size_t(i)] = float(tone);
    }
    Rng rng(171);
    Signal noise(static_cast<size_t>(n));
    for (float& x : noise) x = rng.bipolar();
    Svf band;
    filterRound(noise, [&](float x) { return band.bandpass(x, 1200.0f, 1.5f, SAMPLE_RATE_F); });
    mixInto(s, noise, 0, 0.35f);
    removeDc(s);
    return s;
}

Signal skid() {
    Rng rng(181);
    Oscillator squeal, flutter;
    Svf band, walk;
    return finish(render(1.3,
                         [&](float t) {
                             const float drift = walk.lowpass(rng.bipolar(), 12.0f, 0.7f, SAMPLE_RATE_F);
                             const double f = expGlide(t, 1450.0f, 1150.0f, 1.2f) * (1.0 + 0.6 * drift);
                             const float am = 0.7f + 0.3f * flutter.sine(28.0);
                             const float level = adsr(t, 0.9f, 0.05f, 0.4f, 0.8f, 0.12f);
                             return level * (am * squeal.sine(f) +
                                             1.2f * band.bandpass(rng.bipolar(), float(f), 12.0f, SAMPLE_RATE_F));
                         }),
                  0.05);
}

Signal carHorn() {
    Oscillator a, b;
    Svf body1, body2, tone;
    return finish(render(0.82,
                         [&](float t) {
                             // "honk-hooonk": a short blast, a gap, a long one. Two tones a major third apart.
                             const float env = adsr(t, 0.15f, 0.015f, 0.1f, 0.9f, 0.015f) +
                                               adsr(t - 0.25f, 0.48f, 0.015f, 0.1f, 0.9f, 0.02f);
                             const float src = a.pulse(415.0, 0.35) + b.pulse(523.0, 0.35);
                             const float horn = body1.bandpass(src, 1200.0f, 2.0f, SAMPLE_RATE_F) +
                                                0.6f * body2.bandpass(src, 2500.0f, 3.0f, SAMPLE_RATE_F);
                             return env * tone.lowpass(softClip(1.5f * horn), 3500.0f, 0.7f, SAMPLE_RATE_F);
                         }),
                  0.02);
}

Signal recordScratch() {
    Rng rng(191);
    Svf hp, lp;
    double position = 0.0;  // where the needle is in the record, in seconds of music
    return finish(render(0.45,
                         [&](float t) {
                             // The hand drags the record back, pushes it forward, and lets go.
                             float speed;
                             if (t < 0.12f)
                                 speed = linearGlide(t, 1.0f, -2.2f, 0.12f);
                             else if (t < 0.26f)
                                 speed = linearGlide(t - 0.12f, -2.2f, 2.6f, 0.14f);
                             else
                                 speed = linearGlide(t - 0.26f, 2.6f, 0.0f, 0.15f);
                             position += double(speed) / SAMPLE_RATE;
                             const double p = 2.0 * M_PI * position;
                             // The music under the needle: a buzzy chord.
                             const double music = std::sin(220.0 * p) + 0.6 * std::sin(277.2 * p) +
                                                  0.5 * std::sin(329.6 * p) + 0.3 * std::sin(440.0 * p * 3.0);
                             const float grit =
                                 hp.bandpass(rng.bipolar(), 3000.0f, 0.8f, SAMPLE_RATE_F) * std::fabs(speed) * 0.07f;
                             return std::min(1.0f, std::fabs(speed)) *
                                        lp.lowpass(float(music) * 0.5f, 4000.0f, 0.7f, SAMPLE_RATE_F) +
                                    grit;
                         }),
                  0.03);
}

}  // namespace effects
