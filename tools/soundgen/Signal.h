#pragma once
// Plain sample buffers and the few whole-buffer operations every sound ends with.
#include <cstddef>
#include <vector>

#include "SoundConstants.h"

using Signal = std::vector<float>;

inline int samplesFor(double seconds) { return int(seconds * SAMPLE_RATE + 0.5); }
inline float timeAt(int index) { return float(index) / SAMPLE_RATE_F; }

// Scales the buffer so that its largest magnitude is `peak`; a silent buffer stays silent.
void normalisePeak(Signal& signal, float peak);
// Loudness of the sound's body: the RMS over its 20 ms windows that come within 20 dB of the
// loudest one, so that neither a short attack nor a long quiet tail decides how loud it sounds.
// Interleaved channels are measured together.
float bodyRms(const Signal& signal);
// Linear fades at the edges, so a one-shot neither starts nor stops with a click.
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);
// Adds src * gain into dst from offset on, growing dst when src runs past its end.
void mixInto(Signal& dst, const Signal& src, int offset, float gain);
// Removes any constant offset (a DC step would thump when the sound starts and stops).
void removeDc(Signal& signal);
// Soft saturation, for the grit of engines and explosions.
float softClip(float x);
