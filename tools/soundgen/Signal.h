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
// Linear fades at the edges, so a one-shot neither starts nor stops with a click.
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);
// Adds src * gain into dst from offset on, growing dst when src runs past its end.
void mixInto(Signal& dst, const Signal& src, int offset, float gain);
// Removes any constant offset (a DC step would thump when the sound starts and stops).
void removeDc(Signal& signal);
// Soft saturation, for the grit of engines and explosions.
float softClip(float x);
