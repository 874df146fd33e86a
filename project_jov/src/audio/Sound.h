#pragma once
// A sound effect, decoded whole when it is loaded, with the rules every playback of it
// obeys: the least time between two starts and a range of random pitch. The one-shot
// plays build a short-lived SoundChannel; the voice plays on in the mixer.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"
#include "V3.h"

class MixerOGGstatic;

class Sound : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Decodes the file unless sound is muted. maxPlaybacks: the most voices at once,
    // the oldest being cut for a new one.
    Sound(const JString& fileName, bool bLoop, int maxPlaybacks);
    RuntimeClass* getRuntimeClass() const override;
    // Stops the sound's voices before its samples go.
    ~Sound() override;

    // Above 100 the frequency is in hertz, otherwise a ratio of the file's own rate.
    void play(float frequency);
    void playRandomPitch();
    // Panned by the position's x in view coordinates, at a random pitch.
    void playAt(V3 position);
    // At 1.0595 to the power of the semitones.
    void playSemitone(int semitones);

    // The random pitch ratio: 1 plus an offset drawn from the pitch range.
    float randomPitchRatio() const;
    static float semitoneRatio(int semitones);

    double lastPlayTime = 0.0;
    double minRepeatInterval = 0.0;
    float pitchRandomMin = 0.0f;
    float pitchRandomMax = 0.0f;
    MixerOGGstatic* pSource = nullptr;
};
