#pragma once
// An Ogg Vorbis stream held in memory, presented to mixer channels as interleaved
// stereo floats. MixerOGGstatic decodes it whole; MixerOGGstream decodes while it plays.
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>

#include "JovBase.h"
#include "OggMemory.h"

class MemoryFile;

class MixerOGG : public JovBase {
public:
    // Over compressed bytes that someone else keeps (file may be null: the bytes are
    // then just borrowed). Fatal when they are not an Ogg Vorbis stream.
    MixerOGG(MemoryFile* file, const unsigned char* data, size_t size, bool bLoop, int maxPlaybacks);
    ~MixerOGG() override;

    // Makes data available at the channel's cursor and tells whether there is any.
    // Both values are floats into pPcm, always even; a new channel passes playMax < 0.
    virtual bool refill(int& playCursor, int& playMax) = 0;
    // A new channel is about to start from the beginning.
    virtual void rewind() {}

    int32_t sampleRate = 0;
    int maxPlaybacks;
    MemoryFile* pFile;
    OggVorbis_File vf;
    bool bLoop;
    int pcmTotal = 0;
    int channels = 0;
    float* pPcm = nullptr;
    int pcmLength = 0;
    int pcmCapacity = 0;
    // The read position in pFile's bytes, moved by the decoder's callbacks.
    OggMemoryCursor file;

protected:
    // The channel count of the link being decoded (a chained file may change it).
    int currentChannels();
};
