/*
 * Encodes interleaved float samples as an Ogg Vorbis file, and decodes such a file again to find
 * its peak. Samples pass through the encoder in chunks: analysis yields blocks, blocks yield
 * packets, and packets gather into Ogg pages that are written out. The three header packets go
 * first, and an empty chunk ends the stream. Failures come back as false with a message, or as -1
 * from decodedPeak.
 */
#include "VorbisWriter.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {
// The serial number identifies the stream inside the Ogg file. Keeping it constant means it does
// not vary from one run to the next.
constexpr int FIXED_SERIAL = 0x4A4F5631;
constexpr int CHUNK_FRAMES = 1024;

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};

// Owns the libvorbis and libogg state of one encoding run.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Tears down in reverse order of setup, since the block depends on the dsp state and that on
    // info. The flags skip the parts that an early return left without setup.
    ~Encoder() {
        if (streamReady) ogg_stream_clear(&stream);
        if (blockReady) vorbis_block_clear(&block);
        if (dspReady) vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false, blockReady = false, streamReady = false;
};

bool writePage(FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, size_t(page.header_len), out) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), out) == size_t(page.body_len);
}
}  // namespace

bool writeOggVorbis(const std::string& path, const std::string& title, const std::vector<float>& interleaved,
                    int channels, int sampleRate, float quality, std::string& error) {
    Encoder enc;
    if (vorbis_encode_init_vbr(&enc.info, channels, sampleRate, quality) != 0) {
        error = "the encoder refused the format";
        return false;
    }
    std::unique_ptr<FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    // The title must be added before the header packets are built, as the second of them carries
    // the comments.
    vorbis_comment_add_tag(&enc.comment, "TITLE", title.c_str());
    vorbis_analysis_init(&enc.dsp, &enc.info);
    enc.dspReady = true;
    vorbis_block_init(&enc.dsp, &enc.block);
    enc.blockReady = true;
    ogg_stream_init(&enc.stream, FIXED_SERIAL);
    enc.streamReady = true;

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &headerComment);
    ogg_stream_packetin(&enc.stream, &headerCode);
    ogg_page page;
    bool ok = true;
    // The audio must start on a fresh page, as the format asks.
    while (ok && ogg_stream_flush(&enc.stream, &page) != 0) ok = writePage(out.get(), page);

    const long frames = long(interleaved.size()) / channels;
    long done = 0;
    bool finished = false;
    while (ok && !finished) {
        // 2500 frames go in as 1024, 1024 and 452; the next pass then gets 0 and ends the stream.
        const long count = std::min<long>(CHUNK_FRAMES, frames - done);
        if (count > 0) {
            // The encoder wants one array per channel. In stereo, with 1024 frames done, the right
            // sample of the next frame is interleaved[2049].
            float** buffer = vorbis_analysis_buffer(&enc.dsp, int(count));
            for (long i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[size_t((done + i) * channels + c)];
            vorbis_analysis_wrote(&enc.dsp, int(count));
            done += count;
        } else {
            // Zero frames marks the end: the last page's granule position then trims the final
            // block to exactly the frames given, which keeps loops sample-exact.
            vorbis_analysis_wrote(&enc.dsp, 0);
        }
        // A chunk need not complete a block, and a block need not fill a page, so each stage is
        // drained until it has no more to give.
        while (ok && vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&enc.dsp, &packet)) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ok && ogg_stream_pageout(&enc.stream, &page) != 0) {
                    ok = writePage(out.get(), page);
                    // The page that carries the end-of-stream mark is the last, and it also ends
                    // the outer loop.
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        if (count <= 0 && !finished) {
            // Everything was handed over; push out whatever page is left.
            while (ok && ogg_stream_flush(&enc.stream, &page) != 0) ok = writePage(out.get(), page);
            finished = true;
        }
    }
    if (!ok) {
        error = "write failed for " + path;
        return false;
    }
    // FileCloser discards the result of fclose, so buffered data is pushed out here, where a full
    // disk can still be reported.
    if (std::fflush(out.get()) != 0) {
        error = "write failed for " + path;
        return false;
    }
    return true;
}

// Vorbis is lossy, so the decoded peak can differ from that of the samples encoded. A negative
// result means the file could not be read, while 0 is true silence.
float decodedPeak(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return -1.0f;
    float peak = 0.0f;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns the frames decoded, at most 4096: 0 at the end and negative on an error. The
        // samples come as one array per channel, in memory the library owns.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            peak = -1.0f;
            break;
        }
        if (n == 0) break;
        const int channels = ov_info(&vf, -1)->channels;
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) peak = std::max(peak, std::fabs(pcm[c][i]));
    }
    // Also closes the file that ov_fopen opened, on the error path too.
    ov_clear(&vf);
    return peak;
}
