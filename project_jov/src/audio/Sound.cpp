/*
 * Loads a sound effect into one mixer source and starts one-shot playbacks of it. Each play call
 * builds a SoundChannel on the stack, sets the frequency before the start, and lets the handle go
 * while the mixer plays on. With no active mixer the constructor leaves pSource null and the play
 * calls return early.
 */
#include "Sound.h"

#include <cstdlib>

#include "JovAudio.h"
#include "Logger.h"
#include "MemoryFile.h"
#include "Mixer.h"
#include "MixerOGGstatic.h"
#include "SoundChannel.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Sound, JovBase::staticRuntimeClass(), nullptr)

Sound::Sound(const JString& fileName, bool bLoop, int maxPlaybacks) {
    if (!JovAudio::activeMixer()) return;
    JOV_LOG("Sound", "Loading sound file '%s'.", fileName.c_str());
    MemoryFile file(fileName);
    pSource = new MixerOGGstatic(&file, bLoop, maxPlaybacks);
}

Sound::~Sound() {
    if (pSource) {
        // A voice must not outlive the samples it reads.
        if (Mixer* mixer = JovAudio::activeMixer()) mixer->stopSource(pSource);
        delete pSource;
        pSource = nullptr;
    }
}

float Sound::randomPitchRatio() const {
    const int r = std::rand() & 0xFFFF;
    // The mask leaves 16 bits, so u runs from 0 up to but not including 1. With r = 32768, u is
    // 0.5, and a pitch range of -0.1 to 0.3 then gives 1.1.
    const float u = static_cast<float>(r * (1.0 / 65536.0));
    return (pitchRandomMin + u * (pitchRandomMax - pitchRandomMin)) + 1.0f;
}

float Sound::semitoneRatio(int semitones) {
    double power = 1.0;
    // A negative count inverts the product: 2 gives about 1.1225, -2 about 0.891, and 0 leaves 1.
    for (int i = 0; i < (semitones < 0 ? -semitones : semitones); ++i) power *= 1.0595;
    return static_cast<float>(semitones < 0 ? 1.0 / power : power);
}

void Sound::play(float frequency) {
    if (!JovAudio::activeMixer()) return;
    SoundChannel channel(this);
    channel.setFrequency(frequency, 0.0);
    channel.play();
}

void Sound::playRandomPitch() {
    if (!JovAudio::activeMixer()) return;
    SoundChannel channel(this);
    channel.setFrequency(randomPitchRatio(), 0.0);
    channel.play();
}

void Sound::playAt(V3 position) {
    if (!JovAudio::activeMixer()) return;
    SoundChannel channel(this);
    channel.setPanByScreenX(position);
    channel.setFrequency(randomPitchRatio(), 0.0);
    channel.play();
}

void Sound::playSemitone(int semitones) {
    if (!JovAudio::activeMixer()) return;
    const float ratio = semitoneRatio(semitones);
    SoundChannel channel(this);
    channel.setFrequency(ratio, 0.0);
    channel.play();
}
