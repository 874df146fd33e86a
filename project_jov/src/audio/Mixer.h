#pragma once
// The engine's software mixer: owns the playing voices (its children, in creation
// order), hands out an id for each and fills the SDL device buffer from them.
// Everything but mix() runs on the main thread; the operations that change a voice
// take SDL's audio lock, and mix() runs inside it on the audio thread.
#include <SDL_audio.h>

#include <atomic>
#include <cstdint>

#include "JovBase.h"

class MixerChannel;
class MixerOGG;

class Mixer : public JovBase {
public:
    explicit Mixer(SDL_AudioSpec obtained);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A new voice on the source, not yet playing. At the source's voice limit the
    // oldest live voice of it is cut first.
    int createChannel(MixerOGG* source, bool bMusic);
    // Deletes every voice of the source; call it before deleting the source.
    void stopSource(MixerOGG* source);
    // The live voice with that id, or null.
    MixerChannel* findChannel(int id) const;
    bool isPlaying(int id) const;
    void play(int id);
    // volume 0..1, pan -1 (left) .. 1 (right), frequency in Hz; a ramp shorter than
    // one device frame applies at once.
    void setVolume(int id, float volume, double rampTime);
    void setPan(int id, float pan, double rampTime);
    void setFrequency(int id, float frequency, double rampTime);
    // fraction of the data the source holds for the voice; below 0 counts as 0.
    void setPlayPosition(int id, float fraction);
    void stopChannel(int id);
    // Deletes the voices that have ended.
    void update();
    // The SDL callback's work: fills len bytes of the device buffer.
    void mix(Uint8* stream, int len);

    // Master volumes, written by the main thread while the audio thread mixes.
    std::atomic<float> musicVolume{1.0f};
    std::atomic<float> soundVolume{1.0f};
    SDL_AudioSpec audioSpec;
    int32_t nextChannelId = 0;
    float* pMixBuffer = nullptr;
    int mixBufferSize = 0;
    int bytesPerSample = 0;
    double secondsPerSample = 0.0;

    // Number of device frames a ramp of that many seconds lasts; 0 applies at once.
    int rampSteps(double rampTime) const;

private:
    // Removes the voices flagged for deletion. The audio lock is held.
    void deleteFlagged();
};
