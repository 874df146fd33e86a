/*
 * Lets vorbisfile read compressed bytes from memory through a cursor, and turns its separate
 * channel arrays into interleaved floats. oggReadFrames does one decoding step on an open file;
 * decodeOggVorbis opens a buffer with its own cursor and repeats that step until the end, the
 * frame limit or an error.
 */
#include "OggMemory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

size_t readCallback(void* dst, size_t elementSize, size_t count, void* source) {
    OggMemoryCursor* c = static_cast<OggMemoryCursor*>(source);
    // Seeking may leave the cursor outside the data. Without this test the subtraction below could
    // go negative and turn into a huge unsigned count.
    if (elementSize == 0 || c->position < 0 || c->position > c->size) return 0;
    uint64_t wanted = static_cast<uint64_t>(elementSize) * count;
    uint64_t left = static_cast<uint64_t>(c->size - c->position);
    size_t n = static_cast<size_t>(std::min(wanted, left));
    if (n > 0) std::memcpy(dst, c->data + c->position, n);
    c->position += static_cast<int64_t>(n);
    return n / elementSize;
}

int seekCallback(void* source, ogg_int64_t offset, int whence) {
    OggMemoryCursor* c = static_cast<OggMemoryCursor*>(source);
    // Positions outside the data are allowed here; a read there simply gives nothing.
    switch (whence) {
        case SEEK_SET: c->position = offset; return 0;
        case SEEK_CUR: c->position += offset; return 0;
        case SEEK_END: c->position = c->size + offset; return 0;
        default: return -1;
    }
}

long tellCallback(void* source) { return static_cast<long>(static_cast<OggMemoryCursor*>(source)->position); }

}  // namespace

ov_callbacks oggMemoryCallbacks() {
    ov_callbacks cb;
    cb.read_func = readCallback;
    cb.seek_func = seekCallback;
    // With no close function, ov_clear leaves the source alone; the bytes stay with whoever
    // supplied them.
    cb.close_func = nullptr;
    cb.tell_func = tellCallback;
    return cb;
}

int oggReadFrames(OggVorbis_File* vf, int fileChannels, int outChannels, float* dst, int maxFrames) {
    if (maxFrames <= 0) return 0;
    float** pcm = nullptr;
    int bitstream = 0;
    // One call may return fewer frames than asked for, so callers that want more must loop.
    long n = ov_read_float(vf, &pcm, maxFrames, &bitstream);
    // Zero means the end of the stream; negative vorbisfile errors pass through unchanged.
    if (n <= 0) return static_cast<int>(n);
    // A chained file may change its layout between links; trust the link just read.
    vorbis_info* info = ov_info(vf, -1);
    int channels = info ? info->channels : fileChannels;
    if (channels != fileChannels) return OGG_UNHANDLED_CHANNELS;
    // Mono is copied to both sides at full level.
    if (channels == 1 && outChannels == 2) {
        const float* m = pcm[0];
        for (long i = 0; i < n; ++i) {
            dst[2 * i] = m[i];
            dst[2 * i + 1] = m[i];
        }
    } else if (channels == 2 && outChannels == 2) {
        const float* l = pcm[0];
        const float* r = pcm[1];
        for (long i = 0; i < n; ++i) {
            dst[2 * i] = l[i];
            dst[2 * i + 1] = r[i];
        }
    } else if (channels == outChannels && channels > 0) {
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) dst[i * channels + c] = pcm[c][i];
    } else {
        return OGG_UNHANDLED_CHANNELS;
    }
    return static_cast<int>(n);
}

std::vector<int16_t> OggPcm::toInt16() const {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float v = std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps the range symmetric: 1 gives 32767 and -1 gives -32767.
        out[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
    }
    return out;
}

bool decodeOggVorbis(const void* data, size_t size, OggPcm& out, int maxFrames) {
    out = OggPcm();
    OggMemoryCursor cursor;
    cursor.data = static_cast<const unsigned char*>(data);
    cursor.size = static_cast<int64_t>(size);
    OggVorbis_File vf;
    std::memset(&vf, 0, sizeof vf);
    if (ov_open_callbacks(&cursor, &vf, nullptr, 0, oggMemoryCallbacks()) != 0) return false;
    bool ok = false;
    vorbis_info* info = ov_info(&vf, -1);
    if (info && info->channels >= 1 && info->channels <= 8) {
        out.channels = info->channels;
        out.sampleRate = static_cast<int>(info->rate);
        const int chunk = 4096;
        std::vector<float> block(static_cast<size_t>(chunk) * out.channels);
        ok = true;
        for (;;) {
            // With a limit of 10000 and 8192 frames decoded, this asks for 1808. Reaching the
            // limit counts as success.
            int want = std::min(chunk, maxFrames - out.frames());
            if (want <= 0) break;
            int n = oggReadFrames(&vf, out.channels, out.channels, block.data(), want);
            if (n < 0) {
                // An error part way through also discards the frames decoded before it, so the
                // caller gets an empty result, not a truncated one.
                ok = false;
                break;
            }
            if (n == 0) break;
            out.samples.insert(out.samples.end(), block.begin(), block.begin() + static_cast<long>(n) * out.channels);
        }
    }
    // vf points at the local cursor, so it is cleared before the function returns.
    ov_clear(&vf);
    if (!ok) out = OggPcm();
    return ok;
}
