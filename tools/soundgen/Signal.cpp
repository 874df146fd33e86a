#include "Signal.h"

#include <algorithm>
#include <cmath>

void normalisePeak(Signal& signal, float peak) {
    float largest = 0.0f;
    for (float s : signal) largest = std::max(largest, std::fabs(s));
    if (largest <= 0.0f) return;
    const float scale = peak / largest;
    for (float& s : signal) s *= scale;
}

void fadeIn(Signal& signal, double seconds) {
    const int n = std::min<int>(samplesFor(seconds), int(signal.size()));
    for (int i = 0; i < n; ++i) signal[i] *= float(i) / float(n);
}

void fadeOut(Signal& signal, double seconds) {
    const int size = int(signal.size());
    const int n = std::min(samplesFor(seconds), size);
    for (int i = 0; i < n; ++i) signal[size - 1 - i] *= float(i) / float(n);
}

void mixInto(Signal& dst, const Signal& src, int offset, float gain) {
    if (dst.size() < src.size() + size_t(offset)) dst.resize(src.size() + size_t(offset), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void removeDc(Signal& signal) {
    if (signal.empty()) return;
    double sum = 0.0;
    for (float s : signal) sum += s;
    const float mean = float(sum / double(signal.size()));
    for (float& s : signal) s -= mean;
}

float softClip(float x) { return std::tanh(x); }
