#pragma once
// vorbisfile over a compressed stream that is held whole in memory, shared by the
// mixer's Ogg sources and by anything that just wants the samples of a file.
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// The read position of one decoder over bytes that someone else owns; the bytes
// must outlive the decoder.
struct OggMemoryCursor {
    const unsigned char* data = nullptr;
    int64_t size = 0;
    int64_t position = 0;
};

// read, seek and tell over an OggMemoryCursor (passed as the data source); no close,
// since the cursor does not own the bytes.
ov_callbacks oggMemoryCallbacks();

// Returned by oggReadFrames for a channel layout it cannot produce.
const int OGG_UNHANDLED_CHANNELS = -1000;

// Decodes at most maxFrames frames (one decoder call) into dst, interleaved with
// outChannels floats per frame. outChannels is either the stream's own count or 2,
// in which case a mono stream is copied to both sides. Gives the frames written,
// 0 at the end of the stream, a negative vorbisfile error, or OGG_UNHANDLED_CHANNELS.
int oggReadFrames(OggVorbis_File* vf, int fileChannels, int outChannels, float* dst, int maxFrames);

// A whole file decoded: `samples` holds `channels` interleaved floats per frame.
struct OggPcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // The samples as signed 16-bit values, clamped to -1..1 and scaled by 32767.
    std::vector<int16_t> toInt16() const;
};

// Decodes a whole Ogg Vorbis file from memory, keeping its own channel layout.
// Unlike the mixer's sources, a bad file is not fatal: it gives false. At most
// maxFrames frames are kept, so a damaged length field cannot exhaust memory.
bool decodeOggVorbis(const void* data, size_t size, OggPcm& out, int maxFrames = 1 << 24);
