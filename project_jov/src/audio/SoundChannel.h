#pragma once
// A handle on one voice of a Sound in the mixer. The voice belongs to the mixer:
// destroying the handle leaves it playing. Every operation on a voice that is gone
// (ended, stopped, cut for a newer one) does nothing.
#include <cstdint>

#include "JovBase.h"
#include "V3.h"

class Sound;

class SoundChannel : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Creates the voice, stopped; at the sound's voice limit its oldest voice is cut.
    explicit SoundChannel(Sound* sound);
    RuntimeClass* getRuntimeClass() const override;
    ~SoundChannel() override;

    // Starts the voice, or deletes it when the sound started less than its minimum
    // repeat interval ago.
    void play();
    void stop();
    bool isPlaying() const;
    // Above 100 in hertz, otherwise a ratio of the sound's own rate.
    void setFrequency(float frequency, double rampTime);
    void setVolume(float volume, double rampTime);
    void setPan(float pan, double rampTime);
    // Pans from x in view coordinates across the field of view, at once.
    void setPanByScreenX(V3 position);
    void setPlayPosition(float fraction);

    // The pan for x across a field of view `fovWidth` wide, centred on 0.
    static float panForScreenX(float x, int fovWidth);
    // Engine time in seconds, which stands still while the engine is paused.
    static double engineTime();

    Sound* pSound;
    int32_t channelId = -1;
};
