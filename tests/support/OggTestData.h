/*
 * Turns interleaved float samples into a complete Ogg Vorbis stream held in a string, and
 * generates sine input for it. Samples pass through the libvorbis analysis state, come out as
 * packets, and are gathered by the Ogg stream into pages that are appended to the result. The
 * three header packets must go in before any audio, and a zero-length write must follow the last
 * sample so that the encoder finishes.
 */
#pragma once
// Makes small Ogg Vorbis files in memory for tests, with libvorbisenc.
// Header-only so that only the tests that encode link the encoder.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// Encodes `frames` frames of interleaved float samples (`channels` per frame).
inline std::string encodeOggVorbis(const std::vector<float>& samples, int channels, int rate, float quality = 0.4f) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis_encode_init_vbr failed");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1234);

    std::string out;
    // A page only points into the stream's own buffers, which later stream calls may reuse, so its
    // bytes are copied at once.
    auto append = [&out](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing forces the headers out even though they don't fill a page, so the first audio
    // packet starts on a fresh page, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t block = 1024;
    size_t done = 0;
    bool eos = false;
    // 2500 frames go in as 1024, 1024 and 452, then a pass with n == 0 marks the end. Empty input
    // goes straight to that last pass.
    while (!eos) {
        size_t n = std::min(block, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        // One write may complete no block or several, so everything ready is drained before more
        // samples go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    append(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // The end has been signalled and drained, so the loop stops here even if no page carried
        // the end mark.
        if (n == 0) break;
    }
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    // Torn down in reverse order of set-up: the block and the analysis state refer to vi, so it
    // goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A sine of `frames` frames; with two channels the right side is the left at half
// amplitude, so the sides can be told apart after decoding.
inline std::vector<float> sineSamples(int frames, int channels, int rate, float hz = 440.0f, float amplitude = 0.5f) {
    std::vector<float> s(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        // At 44100 Hz a 440 Hz tone repeats about every 100 frames; frame 25 is near the peak,
        // about 0.5 left and 0.25 right.
        float v = amplitude * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate));
        for (int c = 0; c < channels; ++c) s[static_cast<size_t>(i) * channels + c] = c == 0 ? v : v * 0.5f;
    }
    return s;
}

inline std::string sineOgg(int frames, int channels, int rate, float hz = 440.0f) {
    return encodeOggVorbis(sineSamples(frames, channels, rate, hz), channels, rate);
}

}  // namespace testsupport
