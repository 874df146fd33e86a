/*
 * Controls one mixer voice through its id. The constructor asks the mixer for a voice on the
 * sound's source, the setters adjust it, and play starts it if the repeat interval has passed. The
 * time of the last start lives in the Sound, so channels of one sound share that limit. Voice
 * operations do nothing while no mixer is active.
 */
#include "SoundChannel.h"

#include <algorithm>

#include "ErrorManager.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovGraphics.h"
#include "Mixer.h"
#include "MixerOGGstatic.h"
#include "Platform.h"
#include "Sound.h"
#include "TimeKeeper.h"

JOV_IMPLEMENT_RUNTIME_CLASS(SoundChannel, JovBase::staticRuntimeClass(), nullptr)

namespace {

// The field of view's width; the default one while no graphics device exists.
int fieldOfViewWidth() {
    if (theJov && theJov->graphics && theJov->graphics->fovWidth > 0) return theJov->graphics->fovWidth;
    return 640;
}

}  // namespace

double SoundChannel::engineTime() {
    // The platform's millisecond ticks, turned into seconds, stand in while no time keeper exists.
    if (theJov && theJov->timeKeeper) return theJov->timeKeeper->getTime();
    return getTicksMs() / 1000.0;
}

SoundChannel::SoundChannel(Sound* sound) : pSound(sound) {
    JOV_CHECK(pSound!=NULL, "Assertion failed.");
    Mixer* mixer = JovAudio::activeMixer();
    // channelId stays -1 when no mixer is active or the sound was built without a source.
    if (mixer && pSound->pSource) channelId = mixer->createChannel(pSound->pSource, false);
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::play() {
    Mixer* mixer = JovAudio::activeMixer();
    if (!mixer) return;
    const double now = engineTime();
    // With a last start at 5.0 and an interval of 0.25, a call at 5.2 is refused and one at 5.25
    // starts. A refusal leaves lastPlayTime alone, so repeated calls do not lengthen the wait.
    if (now >= pSound->lastPlayTime + pSound->minRepeatInterval) {
        mixer->play(channelId);
        pSound->lastPlayTime = engineTime();
    } else {
        // The constructor already made the voice, so it is taken out here instead of staying in
        // the mixer unstarted.
        mixer->stopChannel(channelId);
        channelId = -1;
    }
}

void SoundChannel::stop() {
    if (Mixer* mixer = JovAudio::activeMixer()) mixer->stopChannel(channelId);
}

bool SoundChannel::isPlaying() const {
    Mixer* mixer = JovAudio::activeMixer();
    return mixer && mixer->isPlaying(channelId);
}

void SoundChannel::setFrequency(float frequency, double rampTime) {
    Mixer* mixer = JovAudio::activeMixer();
    if (!mixer || !pSound->pSource) return;
    // For a 44100 Hz source, 1.5 gives 66150 Hz, while 22050 is taken as hertz. Exactly 100 still
    // counts as a ratio, and negative values become 0.
    const float hertz =
        frequency > 100.0f ? frequency : std::max(frequency, 0.0f) * static_cast<float>(pSound->pSource->sampleRate);
    mixer->setFrequency(channelId, hertz, rampTime);
}

void SoundChannel::setVolume(float volume, double rampTime) {
    if (Mixer* mixer = JovAudio::activeMixer()) mixer->setVolume(channelId, volume, rampTime);
}

void SoundChannel::setPan(float pan, double rampTime) {
    if (Mixer* mixer = JovAudio::activeMixer()) mixer->setPan(channelId, pan, rampTime);
}

float SoundChannel::panForScreenX(float x, int fovWidth) {
    const int left = -(fovWidth / 2);
    const int right = fovWidth / 2;
    // At width 640, x = -320 gives t = 0 and pan -1, x = 0 gives pan 0, and x = 160 gives t = 0.75
    // and pan 0.5. Positions beyond either edge get the full pan of that side.
    const float t = (x - static_cast<float>(left)) / static_cast<float>(right - left);
    if (t < 0.0f) return -1.0f;
    if (t > 1.0f) return 1.0f;
    return 2.0f * t - 1.0f;
}

void SoundChannel::setPanByScreenX(V3 position) {
    const float pan = panForScreenX(position.x, fieldOfViewWidth());
    if (Mixer* mixer = JovAudio::activeMixer()) mixer->setPan(channelId, pan, 0.0);
}

void SoundChannel::setPlayPosition(float fraction) {
    if (Mixer* mixer = JovAudio::activeMixer()) mixer->setPlayPosition(channelId, fraction);
}
