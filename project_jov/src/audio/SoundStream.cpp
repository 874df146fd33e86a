/*
 * Plays a piece of music through one mixer source built over the file held in this object. Each
 * start creates a fresh voice on that source, and channelId then names it for the other calls.
 * Without an active mixer the calls do nothing and isPlaying gives false.
 */
#include "SoundStream.h"

#include "Jov.h"
#include "JovAudio.h"
#include "Logger.h"
#include "Mixer.h"
#include "MixerOGGstream.h"

SoundStream::SoundStream(const JString& fileName, bool bLoop) : file(fileName) {
    if (!JovAudio::activeMixer()) return;
    JOV_LOG("SoundStream", "Creating stream for '%s'.", fileName.c_str());
    // The source is handed the address of a member. The destructor body deletes it before the
    // members go, so it does not outlive the file.
    pSource = new MixerOGGstream(&file, bLoop, 1);
}

SoundStream::~SoundStream() {
    if (pSource) {
        if (Mixer* mixer = JovAudio::activeMixer()) mixer->stopSource(pSource);
        delete pSource;
        pSource = nullptr;
    }
    // The device must not keep a stream that is gone as its current music.
    if (theJov && theJov->audio && theJov->audio->pMusic == this) theJov->audio->pMusic = nullptr;
}

void SoundStream::play() {
    Mixer* mixer = JovAudio::activeMixer();
    // A voice that ended or was stopped is not resumed: a new one takes over channelId.
    if (!mixer || !pSource || mixer->isPlaying(channelId)) return;
    channelId = mixer->createChannel(pSource, true);
    mixer->play(channelId);
}

void SoundStream::stop() {
    if (Mixer* mixer = JovAudio::activeMixer()) mixer->stopChannel(channelId);
}

bool SoundStream::isPlaying() const {
    Mixer* mixer = JovAudio::activeMixer();
    return mixer && mixer->isPlaying(channelId);
}

void SoundStream::setVolume(float volume, double rampTime) {
    if (Mixer* mixer = JovAudio::activeMixer()) mixer->setVolume(channelId, volume, rampTime);
}
