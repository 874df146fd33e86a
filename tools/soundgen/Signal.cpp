/*
 * Measures, scales, fades, mixes and centres float buffers. The functions keep no state and,
 * bodyRms and softClip apart, change the buffer they are given, so their order matters: a mix or
 * removeDc after normalisePeak can move the peak again.
 */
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

float bodyRms(const Signal& signal) {
    // 441 samples at 22,050 Hz. The last window may be shorter, so its sum is divided by its own
    // length.
    const size_t window = size_t(samplesFor(0.02));
    std::vector<double> power;
    for (size_t start = 0; start < signal.size(); start += window) {
        const size_t end = std::min(signal.size(), start + window);
        double sum = 0.0;
        for (size_t i = start; i < end; ++i) sum += double(signal[i]) * signal[i];
        power.push_back(sum / double(end - start));
    }
    if (power.empty()) return 0.0f;
    const double loudest = *std::max_element(power.begin(), power.end());
    double sum = 0.0;
    int count = 0;
    // A hundredth of the power is 20 dB down. The loudest window passes its own test, so count is
    // at least 1, even for silence.
    for (double p : power)
        if (p >= loudest * 0.01) sum += p, ++count;
    return float(std::sqrt(sum / count));
}

void fadeIn(Signal& signal, double seconds) {
    const int n = std::min<int>(samplesFor(seconds), int(signal.size()));
    for (int i = 0; i < n; ++i) signal[i] *= float(i) / float(n);
}

// Counts back from the end, so i = 0 silences the very last sample.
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
