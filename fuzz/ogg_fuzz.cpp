// Ogg Vorbis data from memory: the whole-file decoder, and for data it decodes whole,
// the mixer's decoded-whole source played through the mixer into a 16-bit buffer.
// (The mixer's sources end the program on damaged data by design, so only data the
// tolerant decoder accepted reaches them.) The page checksums are set right before
// decoding, so that mutations reach the Vorbis decoder instead of being dropped by Ogg.
#include <SDL_audio.h>
#include <ogg/ogg.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Jov.h"
#include "Logger.h"
#include "Mixer.h"
#include "MixerOGGstatic.h"
#include "OggMemory.h"

// libvorbisfile 1.3.7 leaks the headers of a later link when opening a damaged chained
// file fails (_bisect_forward_serialno's error return, xiph/vorbis#125); that leak is
// the library's, not this program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile.so\n"; }

namespace {

const int MAX_FRAMES = 1 << 20;

Jov* engine() {
    static std::unique_ptr<Jov> jov;
    if (!jov) {
        jov = std::make_unique<Jov>(Jov::Bare{});
        // Every source logs its format; millions of runs would fill the disk.
        delete jov->logger;
        jov->logger = nullptr;
    }
    return jov.get();
}

// Recomputes the checksum of every whole page in the data.
void fixPageChecksums(std::vector<uint8_t>& bytes) {
    size_t pos = 0;
    while (pos + 27 <= bytes.size()) {
        if (std::memcmp(&bytes[pos], "OggS", 4) != 0) {
            ++pos;
            continue;
        }
        const size_t headerLength = 27 + bytes[pos + 26];
        if (pos + headerLength > bytes.size()) return;
        size_t bodyLength = 0;
        for (size_t i = 27; i < headerLength; ++i) bodyLength += bytes[pos + i];
        if (pos + headerLength + bodyLength > bytes.size()) return;
        ogg_page page;
        page.header = &bytes[pos];
        page.header_len = static_cast<long>(headerLength);
        page.body = &bytes[pos + headerLength];
        page.body_len = static_cast<long>(bodyLength);
        ogg_page_checksum_set(&page);
        pos += headerLength + bodyLength;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine();
    std::vector<uint8_t> bytes(data, data + size);
    fixPageChecksums(bytes);
    data = bytes.data();
    OggPcm pcm;
    if (!decodeOggVorbis(data, size, pcm, MAX_FRAMES)) return 0;
    if (pcm.channels > 2 || pcm.frames() >= MAX_FRAMES) return 0;
    std::vector<int16_t> s16 = pcm.toInt16();
    if (s16.size() != pcm.samples.size()) std::abort();

    MixerOGGstatic source(data, size, true, 2);
    if (source.channels != pcm.channels || source.sampleRate != pcm.sampleRate) std::abort();
    if (source.pcmLength > 2 * pcm.frames()) std::abort();

    SDL_AudioSpec audioSpec{};
    audioSpec.freq = 22050;
    audioSpec.format = AUDIO_S16LSB;
    audioSpec.channels = 2;
    audioSpec.samples = 256;
    audioSpec.size = 256 * 4;
    Mixer mixer(audioSpec);
    int a = mixer.createChannel(&source, false);
    int b = mixer.createChannel(&source, false);
    mixer.setFrequency(b, static_cast<float>(pcm.sampleRate) * 1.37f, 0.0);
    mixer.setVolume(a, 0.0f, 0.005);
    mixer.play(a);
    mixer.play(b);
    std::vector<Uint8> device(audioSpec.size);
    for (int i = 0; i < 4; ++i) mixer.mix(device.data(), static_cast<int>(device.size()));
    mixer.stopSource(&source);
    return 0;
}
