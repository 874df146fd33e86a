#include "MixerChannel.h"

#include <algorithm>

#include "ErrorManager.h"
#include "Mixer.h"
#include "MixerOGG.h"

namespace {

// Linear balance: the far side fades out, the near side stays at full level.
inline void panGains(float pan, float& left, float& right) {
    left = 1.0f - std::clamp(pan / 1000.0f, 0.0f, 1.0f);
    right = std::clamp((pan + 1000.0f) / 1000.0f, 0.0f, 1.0f);
}

inline float voiceGain(float master, float volume) {
    return static_cast<float>(static_cast<double>(master) * (static_cast<double>(volume) / 1000.0));
}

// Source frames per output frame. A negative rate would walk before the start of the
// data, so it holds the voice on its frame instead.
inline float sourceStep(float frequency, float deviceFreq) { return std::max(frequency / deviceFreq, 0.0f); }

}  // namespace

MixerChannel::MixerChannel(MixerOGG* source) : frequency(static_cast<float>(source->sampleRate)), pSource(source) {
    pSource->rewind();
    pSource->refill(playCursor, playMax);
}

MixerChannel::~MixerChannel() = default;

void MixerChannel::end() {
    bDeletePending = 1;
    bEnded.store(true, std::memory_order_release);
}

void MixerChannel::mixChannel(float* buffer, int numSamples, const Mixer& mixer) {
    if (!bPlaying.load(std::memory_order_relaxed) || numSamples <= 0) return;
    float* out = buffer;
    float* const end = buffer + (numSamples & ~1);
    if (out >= end) return;
    const float deviceFreq = static_cast<float>(mixer.audioSpec.freq);
    const std::atomic<float>& master = bMusic ? mixer.musicVolume : mixer.soundVolume;

    do {
        if (!pSource->refill(playCursor, playMax)) {
            this->end();
            return;
        }
        JOV_ASSERT(playCursor%2==0);
        JOV_ASSERT(playMax%2==0);
        const float* const pcm = pSource->pPcm;
        float pos = static_cast<float>(playCursor / 2);
        const float maxPos = static_cast<float>(playMax / 2);
        float left, right;
        panGains(pan, left, right);
        float gain = voiceGain(master.load(std::memory_order_relaxed), volume);
        float L = left * gain;
        float R = right * gain;
        float step = sourceStep(frequency, deviceFreq);

        bool passOver = false;
        // While a ramp runs, every frame updates it before it is mixed.
        while (panSteps > 0 || volumeSteps > 0 || frequencySteps > 0) {
            if (panSteps > 0) {
                pan += panDelta;
                panGains(pan, left, right);
                L = left * gain;
                R = right * gain;
                --panSteps;
            }
            if (volumeSteps > 0) {
                volume += volumeDelta;
                gain = voiceGain(master.load(std::memory_order_relaxed), volume);
                L = left * gain;
                R = right * gain;
                --volumeSteps;
                // A fade that ends in silence ends the voice; this frame stays silent.
                if (volumeSteps == 0 && volume < 1.0f) {
                    this->end();
                    return;
                }
            }
            if (frequencySteps > 0) {
                frequency += frequencyDelta;
                step = sourceStep(frequency, deviceFreq);
                --frequencySteps;
            }
            const int i = static_cast<int>(pos);
            out[0] += L * pcm[2 * i];
            out[1] += R * pcm[2 * i + 1];
            out += 2;
            pos += step;
            if (pos >= maxPos || out >= end) {
                passOver = true;
                break;
            }
        }
        // No ramp: constant gains and step, nearest-lower resampling.
        if (!passOver) {
            do {
                const int i = static_cast<int>(pos);
                out[0] += L * pcm[2 * i];
                out[1] += R * pcm[2 * i + 1];
                out += 2;
                pos += step;
            } while (pos < maxPos && out < end);
        }
        playCursor = 2 * static_cast<int>(pos);
    } while (out < end);
}
