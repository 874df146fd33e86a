// Synthesises the game's sound effects and music and writes them as Ogg Vorbis files below the
// folder given on the command line, under the paths the game's loader asks for.
//
//   soundgen <output folder> [path ...]
//
// With paths, only those files are made (handy while tuning one sound).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "SoundSet.h"
#include "VorbisWriter.h"

namespace {

constexpr float EFFECT_QUALITY = 0.5f;
constexpr float MUSIC_QUALITY = 0.4f;
constexpr float PEAK_TOLERANCE_DB = 0.3f;

// Removes the mean of each channel separately; a constant shift keeps a loop periodic.
void removeDcPerChannel(Signal& samples, int channels) {
    for (int c = 0; c < channels; ++c) {
        double sum = 0.0;
        size_t count = 0;
        for (size_t i = size_t(c); i < samples.size(); i += size_t(channels), ++count) sum += samples[i];
        if (count == 0) continue;
        const float mean = float(sum / double(count));
        for (size_t i = size_t(c); i < samples.size(); i += size_t(channels)) samples[i] -= mean;
    }
}

bool makeFile(const std::filesystem::path& root, const SoundFile& file) {
    Signal samples = file.make();
    removeDcPerChannel(samples, file.channels);
    // Set by loudness, then held under the ceiling.
    const float body = bodyRms(samples);
    if (body > 0.0f) {
        const float gain = std::pow(10.0f, file.loudness / 20.0f) / body;
        for (float& s : samples) s *= gain;
    }
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > PEAK_CEILING) normalisePeak(samples, PEAK_CEILING);
    const std::filesystem::path target = root / file.path;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", target.parent_path().c_str(), ec.message().c_str());
        return false;
    }
    // Written beside the target and renamed, so an interrupted run never leaves a truncated file
    // that looks finished to the build.
    const std::filesystem::path partial = target.string() + ".part";
    const float quality = file.channels == 2 ? MUSIC_QUALITY : EFFECT_QUALITY;
    const std::string title = target.stem().string();
    // The encoder moves peaks (noisy sounds by up to 3 dB), so the level is measured on the
    // decoded file and brought back under the ceiling; two corrections are enough.
    for (int attempt = 0;; ++attempt) {
        std::string error;
        if (!writeOggVorbis(partial.string(), title, samples, file.channels, SAMPLE_RATE, quality, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return false;
        }
        const float decoded = decodedPeak(partial.string());
        if (decoded <= 0.0f) {
            std::fprintf(stderr, "soundgen: %s does not decode\n", partial.c_str());
            return false;
        }
        const float over_dB = 20.0f * std::log10(decoded / PEAK_CEILING);
        if (over_dB < PEAK_TOLERANCE_DB || attempt == 2) break;
        for (float& s : samples) s *= PEAK_CEILING / decoded;
    }
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot rename %s: %s\n", partial.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen <output folder> [path ...]\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<std::string> only(argv + 2, argv + argc);
    const auto started = std::chrono::steady_clock::now();
    int made = 0;
    for (const SoundFile& file : soundSet()) {
        if (!only.empty() && std::find(only.begin(), only.end(), file.path) == only.end()) continue;
        if (!makeFile(root, file)) return 1;
        ++made;
    }
    if (!only.empty() && made != int(only.size())) {
        std::fprintf(stderr, "soundgen: some of the requested paths are not in the sound set\n");
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundgen: %d files in %.1f s\n", made, seconds);
    return 0;
}
