/*
 * Works on voices by id through one linked list and sums them into a float buffer for each device
 * callback. createChannel appends a voice that stays silent until play sets its flag; the setters
 * then store a value or a ramp, which the voice uses up frame by frame as it mixes. A voice that
 * ends during mixing is only flagged, since the audio thread never removes nodes; update or
 * stopSource deletes it later under the lock. Until then findChannel already ignores it, so a call
 * with a stale id does nothing.
 */
#include "Mixer.h"

#include <algorithm>
#include <climits>

#include "AudioLock.h"
#include "ErrorManager.h"
#include "Logger.h"
#include "MixerChannel.h"
#include "MixerFormat.h"
#include "MixerOGG.h"

namespace {

inline MixerChannel* channelOf(BasicLink* node) { return static_cast<MixerChannel*>(node); }

// Sets the value at once, or starts a ramp of that many frames from where it is now.
inline void setOrRamp(float& value, int& steps, float& delta, float target, int rampSteps) {
    // From 1000 to 500 in 100 steps the delta is -5 per frame. A new ramp starts from the value a
    // running one has reached, so there is no jump. The immediate case leaves the old delta in
    // place, which is harmless because mixing applies it only while steps are left.
    if (rampSteps <= 0) {
        value = target;
        steps = 0;
    } else {
        steps = rampSteps;
        delta = (target - value) / static_cast<float>(rampSteps);
    }
}

}  // namespace

Mixer::Mixer(SDL_AudioSpec obtained) : audioSpec(obtained) {
    const int perBuffer = static_cast<int>(audioSpec.channels) * static_cast<int>(audioSpec.samples);
    // The sample width follows from the buffer size: 4096 bytes for 1024 stereo frames is 4096 /
    // 2048 = 2 bytes. Zero marks an unusable spec, and mix() checks for it before dividing.
    bytesPerSample = perBuffer > 0 ? static_cast<int>(audioSpec.size / static_cast<unsigned>(perBuffer)) : 0;
    secondsPerSample = audioSpec.freq > 0 ? 1.0 / audioSpec.freq : 0.0;
    // Two floats per frame even for a mono device, because the voices are mixed in stereo before
    // they are folded down.
    mixBufferSize = 2 * static_cast<int>(audioSpec.samples);
    pMixBuffer = new float[mixBufferSize > 0 ? mixBufferSize : 1]();
    JOV_LOG("Mixer", "Allocating mix buffer: %d samples", mixBufferSize);
}

Mixer::~Mixer() {
    delete[] pMixBuffer;
    pMixBuffer = nullptr;
}

int Mixer::createChannel(MixerOGG* source, bool bMusic) {
    {
        AudioLock lock;
        MixerChannel* oldest = nullptr;
        int count = 0;
        // Voices are appended at the tail, so the first match is the oldest one.
        for (BasicLink* node = head; node; node = node->next) {
            if (!node->isLive() || channelOf(node)->pSource != source) continue;
            if (!oldest) oldest = channelOf(node);
            ++count;
        }
        // This has to happen before the new voice is built: the MixerChannel constructor rewinds
        // and refills the source, and a streaming source has only one decoder and buffer to share
        // with the voice being cut.
        if (oldest && count >= source->maxPlaybacks) delete oldest;
    }
    // Built unlocked: until it is appended, the audio thread cannot reach it.
    MixerChannel* channel = new MixerChannel(source);
    channel->id = nextChannelId++;
    channel->bMusic = bMusic;
    {
        AudioLock lock;
        addTail(channel);
    }
    return channel->id;
}

void Mixer::stopSource(MixerOGG* source) {
    AudioLock lock;
    for (BasicLink* node = head; node;) {
        BasicLink* next = node->next;
        // The flag test below also catches ended voices of other sources, so they go in the same
        // pass.
        if (channelOf(node)->pSource == source) node->bDeletePending = 1;
        if (node->bDeletePending) delete node;
        node = next;
    }
}

// Only the main thread changes the list, so it walks it without the lock; the end of a
// voice is read through its atomic flag, never through the byte the audio thread writes.
MixerChannel* Mixer::findChannel(int id) const {
    for (BasicLink* node = head; node; node = node->next) {
        MixerChannel* channel = channelOf(node);
        if (channel->id == id && node->bSkip == 0 && !channel->hasEnded()) return channel;
    }
    return nullptr;
}

bool Mixer::isPlaying(int id) const {
    const MixerChannel* channel = findChannel(id);
    return channel && channel->bPlaying.load(std::memory_order_relaxed);
}

void Mixer::play(int id) {
    AudioLock lock;
    if (MixerChannel* channel = findChannel(id)) channel->bPlaying.store(true, std::memory_order_relaxed);
}

// Half a second at 44100 Hz gives about 22050 steps. The negated comparison sends NaN to 0 along
// with zero and negative times, and the limit is tested before the cast because a double too large
// for int has no defined conversion.
int Mixer::rampSteps(double rampTime) const {
    if (secondsPerSample <= 0.0) return 0;
    const double steps = rampTime / secondsPerSample;
    if (!(steps > 0.0)) return 0;
    return steps >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(steps);
}

// Volume is kept in thousandths, so 0.5 is stored as 500. A ramp down to 0 ends the voice on its
// last step, while setting 0 at once leaves it playing silently, still able to be turned up again.
void Mixer::setVolume(int id, float volume, double rampTime) {
    AudioLock lock;
    if (MixerChannel* c = findChannel(id))
        setOrRamp(c->volume, c->volumeSteps, c->volumeDelta, std::clamp(volume * 1000.0f, 0.0f, 1000.0f),
                  rampSteps(rampTime));
}

// Pan is also kept in thousandths: -0.25 becomes -250, which leaves the left side at full level
// and the right at 0.75.
void Mixer::setPan(int id, float pan, double rampTime) {
    AudioLock lock;
    if (MixerChannel* c = findChannel(id))
        setOrRamp(c->pan, c->panSteps, c->panDelta, std::clamp(pan * 1000.0f, -1000.0f, 1000.0f), rampSteps(rampTime));
}

// The rate is not clamped here; mixing turns a negative one into a step of 0.
void Mixer::setFrequency(int id, float frequency, double rampTime) {
    AudioLock lock;
    if (MixerChannel* c = findChannel(id))
        setOrRamp(c->frequency, c->frequencySteps, c->frequencyDelta, frequency, rampSteps(rampTime));
}

void Mixer::setPlayPosition(int id, float fraction) {
    AudioLock lock;
    if (MixerChannel* c = findChannel(id)) {
        int cursor = static_cast<int>(static_cast<float>(c->playMax) * fraction);
        // Left and right alternate in the data, so the cursor must be even or the sides would swap
        // and mixChannel's assertion would fail. With playMax 10 and fraction 0.5 the cursor is 5,
        // rounded down to 4.
        cursor -= cursor % 2;
        // A cursor before the start of the data would read outside it.
        c->playCursor = std::max(cursor, 0);
    }
}

void Mixer::stopChannel(int id) {
    AudioLock lock;
    if (MixerChannel* c = findChannel(id)) delete c;
}

void Mixer::deleteFlagged() {
    for (BasicLink* node = head; node;) {
        // The successor is read first because the node may not be touched after its deletion.
        BasicLink* next = node->next;
        if (node->bDeletePending) delete node;
        node = next;
    }
}

void Mixer::update() {
    AudioLock lock;
    deleteFlagged();
}

void Mixer::mix(Uint8* stream, int len) {
    std::fill(pMixBuffer, pMixBuffer + mixBufferSize, 0.0f);
    if (bytesPerSample <= 0) return;
    const int numSamples = len / bytesPerSample;
    JOV_ASSERT(numSamples<=mixBufferSize);
    // The voices are stereo; a mono device gets the average of both sides.
    const int channels = audioSpec.channels > 0 ? audioSpec.channels : 2;
    if (channels > 2) {
        std::fill(stream, stream + len, audioSpec.silence);
        return;
    }
    // Counts stereo floats whatever the device has: 512 mono samples need 1024 floats, and 1024
    // stereo samples also need 1024.
    const int mixSamples = std::min(numSamples / channels * 2, mixBufferSize);
    for (BasicLink* node = head; node; node = node->next)
        if (node->isLive()) channelOf(node)->mixChannel(pMixBuffer, mixSamples, *this);
    // Folding in place works because sample i is written only after 2i and 2i + 1 are read, and
    // later reads lie beyond it.
    if (channels == 1)
        for (int i = 0; i < numSamples; ++i) pMixBuffer[i] = 0.5f * (pMixBuffer[2 * i] + pMixBuffer[2 * i + 1]);
    writeMixToDevice(pMixBuffer, numSamples, audioSpec.format, stream);
}
