// The software mixer against SDL's own SDL_MixAudio, in channel-frames per second:
// 8 and 32 voices at 22,050 Hz, stereo, signed 16-bit, one device buffer of 2048 frames
// per iteration. The mixer's voices play at different pitches and pans, and a part of
// them runs volume, pan or frequency ramps in every buffer; SDL_MixAudio adds the same
// number of plain 16-bit buffers. Run it from a release build.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Jov.h"
#include "Mixer.h"
#include "MixerOGGstatic.h"
#include "OggTestData.h"

namespace {

const int RATE = 22050;
const int FRAMES = 2048;

// The engine objects need a bare engine (it keeps its log where the program does).
struct BenchEngine {
    BenchEngine() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        jov = std::make_unique<Jov>(Jov::Bare{});
        // SDL_MixAudio takes its sample format from the open device; without one it
        // mixes nothing. The device stays paused: nothing else runs on it.
        SDL_Init(SDL_INIT_AUDIO);
        SDL_AudioSpec desired{};
        desired.freq = RATE;
        desired.format = AUDIO_S16LSB;
        desired.channels = 2;
        desired.samples = FRAMES;
        desired.callback = [](void*, Uint8*, int) {};
        opened = SDL_OpenAudio(&desired, nullptr) == 0;
    }
    ~BenchEngine() {
        SDL_CloseAudio();
        SDL_Quit();
    }
    std::unique_ptr<Jov> jov;
    bool opened = false;
};

BenchEngine& engine() {
    static BenchEngine e;
    return e;
}

// One second of noise, decoded whole, looping.
std::unique_ptr<MixerOGGstatic> noiseSource(unsigned seed, const std::string& silence) {
    auto source = std::make_unique<MixerOGGstatic>(reinterpret_cast<const unsigned char*>(silence.data()),
                                                   silence.size(), true, 64);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> sample(-0.3f, 0.3f);
    for (int i = 0; i < source->pcmLength; ++i) source->pPcm[i] = sample(random);
    return source;
}

void BM_Mixer(benchmark::State& state) {
    engine();
    const int voices = static_cast<int>(state.range(0));
    SDL_AudioSpec audioSpec{};
    audioSpec.freq = RATE;
    audioSpec.format = AUDIO_S16LSB;
    audioSpec.channels = 2;
    audioSpec.samples = FRAMES;
    audioSpec.size = FRAMES * 4;
    auto mixer = std::make_unique<Mixer>(audioSpec);
    const std::string silence = testsupport::encodeOggVorbis(std::vector<float>(2 * RATE, 0.0f), 2, RATE);
    std::vector<std::unique_ptr<MixerOGGstatic>> sources;
    std::vector<int> ids;
    for (int v = 0; v < voices; ++v) {
        sources.push_back(noiseSource(static_cast<unsigned>(v), silence));
        int id = mixer->createChannel(sources.back().get(), false);
        mixer->setFrequency(id, RATE * (0.7f + 0.7f * static_cast<float>(v) / static_cast<float>(voices)), 0.0);
        mixer->setPan(id, -1.0f + 2.0f * static_cast<float>(v) / static_cast<float>(voices), 0.0);
        mixer->setVolume(id, 0.8f, 0.0);
        mixer->play(id);
        ids.push_back(id);
    }
    std::vector<Uint8> device(FRAMES * 4);
    const double rampSeconds = 0.5 * FRAMES / RATE;  // half of each buffer
    int round = 0;
    for (auto _ : state) {
        // A quarter of the voices ramp in every buffer: volume, pan and pitch by turns.
        for (int v = round % 4; v < voices; v += 4) {
            const float up = (round & 4) ? 1.0f : 0.0f;
            switch ((v / 4 + round) % 3) {
                case 0: mixer->setVolume(ids[v], 0.4f + 0.4f * up, rampSeconds); break;
                case 1: mixer->setPan(ids[v], up - 0.5f, rampSeconds); break;
                default: mixer->setFrequency(ids[v], RATE * (0.9f + 0.2f * up), rampSeconds); break;
            }
        }
        ++round;
        mixer->mix(device.data(), static_cast<int>(device.size()));
        benchmark::DoNotOptimize(device.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * voices * FRAMES);
    state.counters["channel_frames_per_s"] =
        benchmark::Counter(static_cast<double>(voices) * FRAMES, benchmark::Counter::kIsIterationInvariantRate);
    mixer.reset();
}

void BM_SDL_MixAudio(benchmark::State& state) {
    if (!engine().opened) {
        state.SkipWithError("the SDL audio device did not open");
        return;
    }
    const int voices = static_cast<int>(state.range(0));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> sample(-10000, 10000);
    std::vector<std::vector<Sint16>> buffers(static_cast<size_t>(voices), std::vector<Sint16>(2 * FRAMES));
    for (auto& b : buffers)
        for (Sint16& s : b) s = static_cast<Sint16>(sample(random));
    std::vector<Uint8> device(FRAMES * 4);
    for (auto _ : state) {
        std::fill(device.begin(), device.end(), 0);
        for (const auto& b : buffers)
            SDL_MixAudio(device.data(), reinterpret_cast<const Uint8*>(b.data()), static_cast<Uint32>(device.size()),
                         SDL_MIX_MAXVOLUME * 3 / 4);
        benchmark::DoNotOptimize(device.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * voices * FRAMES);
    state.counters["channel_frames_per_s"] =
        benchmark::Counter(static_cast<double>(voices) * FRAMES, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_Mixer)->Arg(8)->Arg(32);
BENCHMARK(BM_SDL_MixAudio)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
