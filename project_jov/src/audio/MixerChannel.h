#pragma once
// One playing voice of an Ogg source: its position in the source's samples and its
// volume, pan and frequency, each with a linear ramp counted in device frames.
// mixChannel runs on the audio thread; the main thread changes the fields only
// through the mixer, under SDL's audio lock.
#include <atomic>
#include <cstdint>

#include "JovBase.h"

class Mixer;
class MixerOGG;

class MixerChannel : public JovBase {
public:
    // Rewinds the source and takes its first data; runs on the main thread before
    // the channel is reachable from the mixer.
    explicit MixerChannel(MixerOGG* source);
    ~MixerChannel() override;

    // Adds this voice into numSamples floats (two per frame) of buffer, at the
    // mixer's device rate and master volume.
    void mixChannel(float* buffer, int numSamples, const Mixer& mixer);

    // The voice ended by itself (source exhausted, or faded out); set on the audio
    // thread together with the delete-pending flag, and safe to read from the main
    // thread without the lock.
    bool hasEnded() const { return bEnded.load(std::memory_order_acquire); }

    int32_t id = -1;
    bool bMusic = false;
    std::atomic<bool> bPlaying{false};
    int playCursor = -1;
    int playMax = -1;
    int frequencySteps = 0;
    int volumeSteps = 0;
    int panSteps = 0;
    float pan = 0.0f;
    float frequency;
    float volume = 1000.0f;
    float panDelta = 0.0f;
    float frequencyDelta = 0.0f;
    float volumeDelta = 0.0f;
    MixerOGG* pSource;

private:
    void end();

    std::atomic<bool> bEnded{false};
};
