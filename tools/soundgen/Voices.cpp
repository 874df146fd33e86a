/*
 * Builds notes sample by sample through render. Its in-order calls matter, because the oscillators
 * and the filter carry state from one sample to the next.
 */
#include "Voices.h"

#include <algorithm>

#include "Envelope.h"
#include "Oscillator.h"
#include "Svf.h"

Signal brass(const Brass& b) {
    Oscillator a, c(0.37);
    Oscillator vib;
    Svf lp;
    // The defaults give 0.03 + 0.3 + 5 * 0.08 = 0.73 s.
    const float total = b.attack + b.hold + b.release * 5.0f;
    return render(total, [&](float t) {
        const float env = adsr(t, b.attack + b.hold, b.attack, 0.25f, 0.8f, b.release);
        // Vibrato grows from nothing at 0.15 s to full depth at 0.35 s.
        const float vibAmt = b.vibrato * std::clamp((t - 0.15f) / 0.2f, 0.0f, 1.0f);
        const double f = b.freq * (1.0 + vibAmt * vib.sine(5.5));
        const float src = 0.5f * a.saw(f * 1.003) + 0.5f * c.saw(f * 0.997);
        // Fully open once env reaches 1 / 1.2, about 0.83: 3300 Hz by default.
        const float cutoff = 300.0f + b.brightness * std::min(1.0f, env * 1.2f);
        return b.level * env * lp.lowpass(src, cutoff, 1.1f, SAMPLE_RATE_F);
    });
}

Signal thump(float from, float to, float glide, float tau, double seconds) {
    Oscillator osc;
    return render(seconds,
                  [&](float t) { return osc.sine(expGlide(t, from, to, glide)) * attackDecay(t, 0.002f, tau); });
}
