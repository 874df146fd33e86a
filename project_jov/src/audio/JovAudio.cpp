#include "JovAudio.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "ConfigSection.h"
#include "ErrorManager.h"
#include "Jov.h"
#include "Logger.h"
#include "MemoryIniFile.h"
#include "Mixer.h"
#include "SoundStream.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovAudio, nullptr, nullptr)

namespace {

const char* section() { return JovAudio::staticRuntimeClass()->name.c_str(); }

constexpr std::int32_t DEFAULT_FREQUENCY = 22050;
// What sound devices open; outside it SDL's threads misbehave (a negative
// rate never lets the device close again).
constexpr std::int32_t LOWEST_FREQUENCY = 8000;
constexpr std::int32_t HIGHEST_FREQUENCY = 96000;

}  // namespace

JovAudio::JovAudio() {
    JOV_LOG("JovAudio", "Starting...");
    ConfigSection keys(theJov->config, section());
    bMute = keys.readBool("bMute", bMute);
    frequency = keys.readInt("frequency", DEFAULT_FREQUENCY, LOWEST_FREQUENCY, HIGHEST_FREQUENCY);
    const double mixBufferDuration = keys.readDouble("mixBufferDuration", 0.1, 0.001, 1.0);

    if (bMute) {
        JOV_LOG("JovAudio", "Sound has been muted.");
    } else if (!openDevice(keys, mixBufferDuration)) {
        // A machine without a usable sound device still plays, silent; the
        // setting stays as it is, so the next start tries the device again.
        bMute = true;
        JOV_LOG("JovAudio", "No usable sound device (%s): sound has been muted for this run.", SDL_GetError());
    }
    SDL_PauseAudio(0);
    JOV_LOG("JovAudio", "Started.");
}

bool JovAudio::openDevice(ConfigSection& keys, double mixBufferDuration) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec desired;
    SDL_AudioSpec obtained;
    std::memset(&desired, 0, sizeof desired);
    std::memset(&obtained, 0, sizeof obtained);
    desired.freq = frequency;
    desired.format = AUDIO_S16LSB;
    desired.channels = 2;
    desired.samples = static_cast<Uint16>(bufferFrames(frequency, mixBufferDuration));
    desired.callback = mixAudio;
    desired.userdata = this;
    JOV_LOG("JovAudio", "Desired audio format:");
    dumpInfo(&desired);
    if (SDL_OpenAudio(&desired, &obtained) != 0) {
        // A rate this device refuses falls back to the one every device
        // opens; the setting is repaired only when the device takes that one.
        bool opened = false;
        if (frequency != DEFAULT_FREQUENCY) {
            JOV_LOG("JovAudio", "The device refuses %d Hz: %s", frequency, SDL_GetError());
            desired.freq = DEFAULT_FREQUENCY;
            desired.samples = static_cast<Uint16>(bufferFrames(DEFAULT_FREQUENCY, mixBufferDuration));
            opened = SDL_OpenAudio(&desired, &obtained) == 0;
        }
        if (!opened) {
            // SDL's reason outlives the shutdown of its audio for the caller's line.
            const std::string reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            SDL_SetError("%s", reason.c_str());
            return false;
        }
        keys.repairInt("frequency", DEFAULT_FREQUENCY);
        frequency = DEFAULT_FREQUENCY;
    }
    bOpened = true;
    JOV_LOG("JovAudio", "Obtained audio format:");
    dumpInfo(&obtained);
    // The audio thread already runs, paused, and SDL reads its pause flag unlocked:
    // publish the mixer under the audio lock, which every callback takes.
    Mixer* mixer = new Mixer(obtained);
    SDL_LockAudio();
    pMixer = mixer;
    SDL_UnlockAudio();
    return true;
}

JovAudio::~JovAudio() {
    if (theJov && theJov->config) theJov->config->setInt(section(), "frequency", frequency);
    SDL_PauseAudio(1);
    // Pausing does not wait for a callback that is already mixing; closing the device
    // does, so the mixer is never deleted under the audio thread.
    if (bOpened) {
        SDL_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    delete pMixer;
    pMixer = nullptr;
}

Mixer* JovAudio::activeMixer() {
    if (!theJov || !theJov->audio || theJov->audio->bMute) return nullptr;
    return theJov->audio->pMixer;
}

int JovAudio::bufferFrames(int32_t frequency, double duration) {
    const double product = static_cast<double>(static_cast<float>(frequency)) * duration;
    if (!(product >= 256.0)) return 256;
    if (product >= 65280.0) return 65280;
    return static_cast<int>(product) & ~0xFF;
}

void JovAudio::onJOVmodeChange(int32_t oldMode, int32_t newMode) {
    if (oldMode == 3 && newMode == 2) SDL_PauseAudio(1);
    if (oldMode == 2 && newMode == 3) SDL_PauseAudio(0);
}

void JovAudio::update() {
    if (!bMute && pMixer) pMixer->update();
}

void JovAudio::setSoundVolume(float volume) {
    if (!bMute && pMixer) pMixer->soundVolume.store(volume, std::memory_order_relaxed);
}

void JovAudio::setMusicVolume(float volume) {
    if (!bMute && pMixer) pMixer->musicVolume.store(volume, std::memory_order_relaxed);
}

void JovAudio::stopAll() {
    if (bMute || !pMixer) return;
    SDL_LockAudio();
    pMixer->deleteChildren();
    SDL_UnlockAudio();
    pMusic = nullptr;
}

void JovAudio::stopMusic() {
    if (pMusic) pMusic->stop();
    pMusic = nullptr;
}

void JovAudio::fadeMusic(float volume, double rampTime) {
    if (pMusic) {
        // Silence set within one frame would leave the channel playing unheard, and a
        // later play of the same music would find it still playing: stop it instead.
        if (volume == 0.0f && pMixer && pMixer->rampSteps(rampTime) == 0)
            pMusic->stop();
        else
            pMusic->setVolume(volume, rampTime);
    }
    if (volume == 0.0f) pMusic = nullptr;
}

void JovAudio::playMusic(SoundStream* stream) {
    if (stream == pMusic) return;
    if (pMusic) pMusic->stop();
    pMusic = stream;
    if (pMusic) pMusic->play();
}

void JovAudio::mixAudio(void* userData, Uint8* stream, int len) {
    JovAudio* audio = static_cast<JovAudio*>(userData);
    if (audio->pMixer)
        audio->pMixer->mix(stream, len);
    else
        std::memset(stream, 0, static_cast<size_t>(len));
}

void JovAudio::dumpInfo(const SDL_AudioSpec* audioSpec) {
    JOV_LOG("dumpInfo", "\tfreq: %d", audioSpec->freq);
    switch (audioSpec->format) {
        case AUDIO_U8: JOV_LOG("dumpInfo", "\tformat: AUDIO_U8"); break;
        case AUDIO_U16LSB: JOV_LOG("dumpInfo", "\tformat: AUDIO_U16LSB"); break;
        case AUDIO_U16MSB: JOV_LOG("dumpInfo", "\tformat: AUDIO_U16MSB"); break;
        case AUDIO_S16LSB: JOV_LOG("dumpInfo", "\tformat: AUDIO_S16LSB"); break;
        case AUDIO_S16MSB: JOV_LOG("dumpInfo", "\tformat: AUDIO_S16MSB"); break;
        default: break;
    }
    JOV_LOG("dumpInfo", "\tchannels %d", audioSpec->channels);
    JOV_LOG("dumpInfo", "\tsilence %d", audioSpec->silence);
    JOV_LOG("dumpInfo", "\tsamples %d", audioSpec->samples);
    JOV_LOG("dumpInfo", "\tpadding %d", audioSpec->padding);
    JOV_LOG("dumpInfo", "\tsize %d", audioSpec->size);
}
