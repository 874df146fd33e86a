#pragma once
// The engine's audio device: the one owner of SDL's audio output. It opens the device
// in stereo 16-bit with a callback that runs the software mixer on SDL's audio thread,
// forwards the master volumes, keeps the current music and pauses with the engine's
// focus. With bMute set in the configuration, or without a device that opens,
// it runs muted: it opens nothing and every sound operation of the engine does
// nothing.
#include <SDL_audio.h>

#include <cstdint>

#include "RuntimeClass.h"

class ConfigSection;
class Mixer;
class SoundStream;

class JovAudio {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    JovAudio();
    JovAudio(const JovAudio&) = delete;
    JovAudio& operator=(const JovAudio&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    virtual ~JovAudio();
    // 3 -> 2 (focus lost) pauses the output, 2 -> 3 resumes it.
    virtual void onJOVmodeChange(int32_t oldMode, int32_t newMode);

    // Deletes the voices that have ended; once per frame.
    void update();
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    // Deletes every voice and forgets the current music.
    void stopAll();
    void stopMusic();
    // Ramps the current music's volume; a fade to 0 ends it and forgets it.
    void fadeMusic(float volume, double rampTime);
    // Makes the stream the current music (null: none), stopping the previous one.
    void playMusic(SoundStream* stream);

    static void mixAudio(void* userData, Uint8* stream, int len);
    static void dumpInfo(const SDL_AudioSpec* audioSpec);
    // The device buffer length in frames for a rate and a duration: a multiple of 256,
    // kept between 256 and 65280 so that it fits SDL's 16-bit field.
    static int bufferFrames(int32_t frequency, double duration);
    // The mixer of the engine's audio device, or null when there is no device, or
    // it is muted: the sound objects do nothing then.
    static Mixer* activeMixer();

    Mixer* pMixer = nullptr;
    int32_t frequency = 0;
    bool bMute = false;
    SoundStream* pMusic = nullptr;

private:
    // Starts SDL's audio and opens the device with the mixer on it; false,
    // with SDL's reason as its error, when no device can be opened.
    bool openDevice(ConfigSection& keys, double mixBufferDuration);

    bool bOpened = false;
};
