/*
 * Feeds one voice from a single decoder and buffer. Each refill overwrites the chunk before it,
 * which is why only one playback is allowed.
 */
#include "MixerOGGstream.h"

#include "ErrorManager.h"
#include "MemoryFile.h"

MixerOGGstream::MixerOGGstream(MemoryFile* file_, bool bLoop_, int maxPlaybacks_)
    : MixerOGGstream(file_->data, file_->size, bLoop_, maxPlaybacks_) {
    pFile = file_;
}

MixerOGGstream::MixerOGGstream(const unsigned char* data, size_t size, bool bLoop_, int maxPlaybacks_)
    : MixerOGG(nullptr, data, size, bLoop_, maxPlaybacks_) {
    JOV_ASSERT(maxPlaybacks==1);
    pcmCapacity = BUFFER_FLOATS;
    pPcm = new float[BUFFER_FLOATS];
}

MixerOGGstream::~MixerOGGstream() = default;

void MixerOGGstream::rewind() { ov_raw_seek(&vf, 0); }

bool MixerOGGstream::refill(int& playCursor, int& playMax) {
    // A new voice arrives with both values at -1, so it falls through and decodes its first chunk.
    if (playCursor < playMax) return true;
    // Never ask the decoder for more frames than the buffer holds.
    const int maxFrames = pcmCapacity / 2;
    int result = oggReadFrames(&vf, channels, 2, pPcm, maxFrames);
    if (result == OGG_UNHANDLED_CHANNELS) JOV_FATAL(format("Unhandled number of channels: %d", currentChannels()));
    JOV_ASSERT(result>=0);
    if (result == 0) {
        if (!bLoop) return false;
        // At the end of a looping stream, decoding restarts at the first byte. If that yields
        // nothing either, the assertion fails.
        ov_raw_seek(&vf, 0);
        result = oggReadFrames(&vf, channels, 2, pPcm, maxFrames);
        if (result == OGG_UNHANDLED_CHANNELS) JOV_FATAL(format("Unhandled number of channels: %d", currentChannels()));
        JOV_ASSERT(result>0);
    }
    // Frames become floats here: 1000 decoded frames give a playMax of 2000.
    pcmLength = 2 * result;
    playCursor = 0;
    playMax = pcmLength;
    return true;
}
