// The generated sound effects and music, read from the packed data archive and decoded by the
// engine's own Ogg sources: every file the loader asks for is there, decodes in the format the
// audio device plays without resampling, sits at the agreed level, is as long as its use allows,
// sounds like what it names (measured: spectrum, envelope, pitch sweep) and, where the game loops
// it, comes round from its end to its start without a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FileManager.h"
#include "Jov.h"
#include "MathConstants.h"
#include "MemoryFile.h"
#include "MixerOGGstatic.h"
#include "MixerOGGstream.h"
#include "TestEngine.h"

namespace {

constexpr int RATE = 22050;

// The engine, its file manager reading the archive the build packed.
class ArchiveEngine : public TestEngine {
protected:
    void SetUp() override { jov()->fileManager->useWad(JString(JOV_DATA_DIR) + "/Dodazed.dat"); }
};

struct Decoded {
    int channels = 0;
    int rate = 0;
    int declaredFrames = 0;              // ov_pcm_total, as the source read it
    std::vector<std::vector<float>> ch;  // per channel of the file (the source doubles mono)
    size_t frames() const { return ch.empty() ? 0 : ch[0].size(); }
};

// Decodes the whole file as a sound effect is decoded at load time.
Decoded decode(const std::string& path) {
    Decoded d;
    MemoryFile file{JString(path)};
    MixerOGGstatic source(&file, false, 2);
    d.channels = source.channels;
    d.rate = source.sampleRate;
    d.declaredFrames = source.pcmTotal;
    d.ch.resize(size_t(std::max(1, std::min(source.channels, 2))));
    for (int i = 0; i + 1 < source.pcmLength; i += 2)
        for (size_t c = 0; c < d.ch.size(); ++c) d.ch[c].push_back(source.pPcm[i + int(c)]);
    return d;
}

double dB(double v) { return 20.0 * std::log10(std::max(v, 1e-9)); }

double rms(const std::vector<float>& x, size_t from, size_t count) {
    double sum = 0.0;
    const size_t end = std::min(x.size(), from + count);
    for (size_t i = from; i < end; ++i) sum += double(x[i]) * x[i];
    return end > from ? std::sqrt(sum / double(end - from)) : 0.0;
}

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * PI / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wn(1.0);
            for (size_t k = 0; k < len / 2; ++k, wn *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Short-time spectrum: per 1024-sample frame (hop 256) its energy, centroid and strongest bin.
struct Frame {
    double energy, centroid, dominant;
};

std::vector<Frame> spectrumFrames(const std::vector<float>& x) {
    constexpr size_t W = 1024, HOP = 256;
    std::vector<Frame> out;
    for (size_t start = 0; start + W <= x.size(); start += HOP) {
        std::vector<std::complex<double>> a(W);
        for (size_t i = 0; i < W; ++i) a[i] = x[start + i] * (0.5 - 0.5 * std::cos(2.0 * PI * double(i) / double(W)));
        fft(a);
        double e = 0.0, weighted = 0.0, best = 0.0;
        size_t bestBin = 0;
        for (size_t k = 1; k <= W / 2; ++k) {
            const double p = std::norm(a[k]);
            const double f = double(k) * RATE / double(W);
            e += p;
            weighted += p * f;
            if (p > best) best = p, bestBin = k;
        }
        out.push_back({e, e > 0 ? weighted / e : 0.0, double(bestBin) * RATE / double(W)});
    }
    return out;
}

// Energy-weighted spectral centroid: where the sound's weight lies, bass to treble.
double centroid(const std::vector<Frame>& frames) {
    double e = 0.0, w = 0.0;
    for (const Frame& f : frames) e += f.energy, w += f.energy * f.centroid;
    return e > 0 ? w / e : 0.0;
}

// Ratio of the strongest frequency at the end to that at the start, over the frames within
// 13 dB of the loudest: below 1 the pitch falls, above 1 it rises.
double sweepRatio(const std::vector<Frame>& frames) {
    double loudest = 0.0;
    for (const Frame& f : frames) loudest = std::max(loudest, f.energy);
    std::vector<double> dom;
    for (const Frame& f : frames)
        if (f.energy > loudest * 0.05) dom.push_back(f.dominant);
    if (dom.size() < 3) return 1.0;
    const size_t fifth = std::max<size_t>(1, dom.size() / 5);
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double first = median(std::vector<double>(dom.begin(), dom.begin() + long(fifth)));
    const double last = median(std::vector<double>(dom.end() - long(fifth), dom.end()));
    return last / first;
}

enum Sweep { NONE, FALLS, RISES };

struct Effect {
    const char* path;
    const char* what;
    double minSeconds, maxSeconds;
    double centroidLow, centroidHigh;  // Hz
    Sweep sweep;
};

// Lengths: shots shorter than a little over their fire interval (two voices at most), interface
// sounds short enough for fast clicking, jingles and street sounds long enough to be heard out.
const Effect EFFECTS[] = {
    {"sfx/clickXP.ogg", "menu click", 0.02, 0.15, 1500, 6000, NONE},
    {"sfx/pop.ogg", "bubble pop (typing, profile screens)", 0.03, 0.2, 600, 3000, RISES},
    {"sfx/qro/tr3_239.ogg", "default shot", 0.1, 0.4, 600, 2500, FALLS},
    {"sfx/qro/laser.ogg", "laser shot", 0.08, 0.3, 1500, 6000, FALLS},
    {"sfx/qro/halflife_0040.ogg", "neutron shot", 0.15, 0.5, 400, 1800, FALLS},
    {"sfx/qro/gpbleep.ogg", "weapon switch bleep", 0.08, 0.3, 800, 2500, RISES},
    {"sfx/qro/laserLow.ogg", "enemy low laser", 0.2, 0.6, 500, 2000, FALLS},
    {"sfx/qro/rdfx31.ogg", "chicken hit squawk", 0.15, 0.5, 500, 2000, NONE},
    {"sfx/qro/rdfx31-16k.ogg", "chicken hit squawk, 16 kHz take", 0.15, 0.5, 500, 2000, NONE},
    {"sfx/qro/fx39trimmed.ogg", "chicken pluck call", 0.2, 0.6, 500, 2000, RISES},
    {"sfx/qro/fx39trimmed-16k.ogg", "chicken pluck call, 16 kHz take", 0.2, 0.6, 500, 2000, RISES},
    {"sfx/qro/fx39start-11k.ogg", "boss chicken's dying call", 0.5, 1.2, 500, 2000, NONE},
    {"sfx/qro/chomp.ogg", "chicken-leg chomp", 0.1, 0.4, 300, 1500, NONE},
    {"sfx/qro/toon40.ogg", "roast-chicken big chomp", 0.3, 0.8, 150, 800, NONE},
    {"sfx/qro/fx110.ogg", "egg drop", 0.1, 0.4, 400, 1500, FALLS},
    {"sfx/qro/fx11.ogg", "egg splat", 0.2, 0.6, 400, 1800, NONE},
    {"sfx/qro/gpolice_12.ogg", "missile launch", 0.6, 1.6, 700, 2500, RISES},
    {"sfx/qro/fx113.ogg", "explosion", 1.2, 3.0, 200, 1500, NONE},
    {"sfx/qro/gp82.ogg", "medium explosion", 0.6, 1.6, 250, 1800, NONE},
    {"sfx/qro/cannonfire.ogg", "small boom (asteroid)", 0.3, 0.9, 80, 500, NONE},
    {"sfx/qro/mouselb.ogg", "award bleep", 0.04, 0.15, 1200, 2500, NONE},
    {"sfx/qro/gasengstart.ogg", "engine start", 1.2, 3.0, 300, 1500, NONE},
    {"sfx/qro/gasengstop.ogg", "engine stop", 0.8, 2.2, 200, 900, NONE},
    {"sfx/qro/bonewah.ogg", "comic trombone", 0.8, 2.0, 300, 1000, FALLS},
    {"sfx/qro/fanfare.ogg", "power-up fanfare", 0.5, 1.5, 600, 2000, RISES},
    {"sfx/qro/fanfar1.ogg", "missile-gain fanfare", 1.0, 2.5, 600, 2000, NONE},
    {"sfx/qro/mazemaniaB.ogg", "extra-life jingle", 0.4, 1.2, 1000, 3000, RISES},
    {"sfx/qro/dragnet.ogg", "mother egg's suspense sting", 1.5, 4.5, 100, 600, NONE},
    {"sfx/qro/coinbnce.ogg", "coin bounce", 0.6, 1.6, 1500, 3500, NONE},
    {"sfx/qro/clickXP.ogg", "in-game click", 0.02, 0.15, 1200, 5000, NONE},
    {"sfx/qro/skid.ogg", "tyre skid", 0.8, 2.0, 900, 2500, NONE},
    {"sfx/qro/recordscratch.ogg", "record scratch", 0.25, 0.8, 300, 3000, NONE},
    {"sfx/qro/crack.ogg", "egg shell crack", 0.15, 0.5, 2000, 6000, NONE},
    {"sfx/qro/carhorn.ogg", "car horn", 0.4, 1.2, 700, 2000, NONE},
    {"sfx/qro/copwhistle.ogg", "police whistle", 0.4, 1.5, 2000, 4500, NONE},
    {"sfx/qro/gameover.ogg", "game-over jingle", 0.8, 2.5, 200, 1500, FALLS},
};

struct Loop {
    const char* path;
    int channels;
    double minSeconds, maxSeconds;
};

const Loop LOOPS[] = {
    {"sfx/qro/hb12.ogg", 1, 1.0, 4.0},         // the hover engine under the flying saucer
    {"sfx/qro/policesiren.ogg", 1, 3.0, 8.0},  // under the police cutscenes
    {"sfx/music/justtofunk.ogg", 2, 30.0, 90.0}, {"sfx/music/shortage.ogg", 2, 30.0, 90.0},
    {"sfx/music/lillychip8.ogg", 2, 30.0, 90.0},
};

// What every file shares: it decodes whole, at the device's rate, with the channel count the
// mixer expects, its declared length is what decodes (a loop must not gain or lose samples), and
// its peak stays under -6 dBFS, the headroom the clamping mixer needs, without being silent.
void expectCommon(const std::string& path, const Decoded& d, int channels, double minSeconds, double maxSeconds) {
    EXPECT_EQ(d.channels, channels) << path;
    EXPECT_EQ(d.rate, RATE) << path;
    EXPECT_EQ(size_t(d.declaredFrames), d.frames()) << path << ": the declared length is not what decodes";
    const double seconds = double(d.frames()) / RATE;
    EXPECT_GE(seconds, minSeconds) << path;
    EXPECT_LE(seconds, maxSeconds) << path;
    float peak = 0.0f;
    for (const auto& c : d.ch)
        for (float s : c) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(dB(peak), -6.0 + 0.5) << path;
    EXPECT_GT(dB(peak), -30.0) << path;
}

void PrintTo(const Effect& e, std::ostream* os) { *os << e.path; }
void PrintTo(const Loop& l, std::ostream* os) { *os << l.path; }

// "sfx/qro/fx39trimmed-16k.ogg" -> "fx39trimmed_16k"
std::string nameOf(const char* path) {
    std::string name = path;
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class SoundEffects : public ArchiveEngine, public testing::WithParamInterface<Effect> {};

TEST_P(SoundEffects, DecodesAtLevelAndSoundsLikeItsUse) {
    const Effect& e = GetParam();
    const Decoded d = decode(e.path);
    expectCommon(e.path, d, 1, e.minSeconds, e.maxSeconds);
    if (d.frames() < 2048) return;
    const std::vector<float>& x = d.ch[0];

    // Effects answer an event at once: sound within 15 ms of the start.
    size_t onset = 0;
    while (onset < x.size() && std::fabs(x[onset]) < 0.0316f) ++onset;  // -30 dBFS
    EXPECT_LT(double(onset) / RATE, 0.015) << e.path << " (" << e.what << ") starts late";
    // ...and end in silence, with no click when the voice is dropped.
    EXPECT_LT(dB(rms(x, x.size() - 220, 220)), -40.0) << e.path << " ends abruptly";

    const std::vector<Frame> frames = spectrumFrames(x);
    const double c = centroid(frames);
    EXPECT_GE(c, e.centroidLow) << e.path << " (" << e.what << ") is duller than expected";
    EXPECT_LE(c, e.centroidHigh) << e.path << " (" << e.what << ") is brighter than expected";
    const double ratio = sweepRatio(frames);
    if (e.sweep == FALLS) {
        EXPECT_LT(ratio, 0.8) << e.path << " (" << e.what << ") should fall in pitch";
    } else if (e.sweep == RISES) {
        EXPECT_GT(ratio, 1.25) << e.path << " (" << e.what << ") should rise in pitch";
    }
}

// Two files share the name clickXP.ogg; the interface one is told apart by its folder.
INSTANTIATE_TEST_SUITE_P(AllEffects, SoundEffects, testing::ValuesIn(EFFECTS),
                         [](const testing::TestParamInfo<Effect>& info) {
                             return (std::string(info.param.path).rfind("sfx/qro/", 0) == 0 ? "" : "menu_") +
                                    nameOf(info.param.path);
                         });

class LoopingSounds : public ArchiveEngine, public testing::WithParamInterface<Loop> {};

TEST_P(LoopingSounds, JoinEndToStartWithoutAStep) {
    const Loop& l = GetParam();
    const Decoded d = decode(l.path);
    expectCommon(l.path, d, l.channels, l.minSeconds, l.maxSeconds);
    if (d.frames() < 8192) return;
    for (const auto& x : d.ch) {
        // Played in a loop, the last sample is followed by the first. That step must be no larger
        // than the larger steps the signal itself takes around it (its 99th percentile over 2048
        // samples either side; the maximum would let a click hide behind the next drum hit).
        std::vector<float> steps;
        for (size_t i = 1; i < 2048; ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
        for (size_t i = x.size() - 2047; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        const double usual = steps[steps.size() * 99 / 100];
        const double join = std::fabs(x.front() - x.back());
        EXPECT_LE(join, usual + 1e-3) << l.path << ": step at the loop point";
        // A loop that fades out and in again passes the step test but drops out at every turn.
        const double whole = dB(rms(x, 0, x.size()));
        EXPECT_GT(dB(rms(x, 0, 4096)), whole - 12.0) << l.path << " fades in";
        EXPECT_GT(dB(rms(x, x.size() - 4096, 4096)), whole - 12.0) << l.path << " fades out";
    }
}

// Music is streamed, and a looping stream seeks back to its start when the decoder runs dry. What
// the channel then plays must be the file's first frames, straight after its last declared one:
// no frame lost or doubled at the turn, so the loop keeps its beat.
TEST_P(LoopingSounds, StreamComesRoundSampleExact) {
    const Loop& l = GetParam();
    MemoryFile file{JString(l.path)};
    MixerOGGstream source(&file, true, 1);
    const size_t total = size_t(source.pcmTotal);
    ASSERT_GT(total, 8192u) << l.path;
    source.rewind();
    std::vector<float> played;  // interleaved stereo, as the channel reads it
    int cursor = -1, max = -1;
    while (played.size() < (total + 4096) * 2) {
        ASSERT_TRUE(source.refill(cursor, max)) << l.path << " stopped although it loops";
        played.insert(played.end(), source.pPcm + cursor, source.pPcm + max);
        cursor = max;
    }
    for (size_t i = 0; i < 4096 * 2; ++i)
        ASSERT_EQ(played[total * 2 + i], played[i]) << l.path << ": frame " << i / 2 << " after the turn";
}

INSTANTIATE_TEST_SUITE_P(AllLoops, LoopingSounds, testing::ValuesIn(LOOPS),
                         [](const testing::TestParamInfo<Loop>& info) { return nameOf(info.param.path); });

// The two chicken-hit takes and the two pluck calls are separate files that the game mixes in the
// same moments; identical data would make the variety pointless.
using SoundSet = ArchiveEngine;

TEST_F(SoundSet, VariantsDiffer) {
    const std::pair<const char*, const char*> pairs[] = {{"sfx/qro/rdfx31.ogg", "sfx/qro/rdfx31-16k.ogg"},
                                                         {"sfx/qro/fx39trimmed.ogg", "sfx/qro/fx39trimmed-16k.ogg"},
                                                         {"sfx/clickXP.ogg", "sfx/qro/clickXP.ogg"}};
    for (const auto& [a, b] : pairs) {
        const Decoded da = decode(a), db = decode(b);
        EXPECT_NE(da.ch[0], db.ch[0]) << a << " and " << b << " are the same sound";
    }
}

// How loud a sound is to the ear: the RMS of its body, the 20 ms stretches within 20 dB of its
// loudest, so neither a click of attack nor a long soft tail decides it.
double bodyLevel(const std::vector<float>& x) {
    const size_t window = RATE / 50;
    std::vector<double> levels;
    for (size_t from = 0; from + window <= x.size(); from += window) levels.push_back(rms(x, from, window));
    if (levels.empty()) return -200.0;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    double power = 0.0;
    int count = 0;
    for (double l : levels)
        if (l >= loudest * 0.1) power += l * l, ++count;
    return dB(std::sqrt(power / count));
}

// Effects are set by loudness, not by peak: a square-wave bleep peaking as high as an explosion
// would sound far louder than it. Big events must stand above the small ones.
TEST_F(SoundSet, BigEventsAreLouderThanSmallOnes) {
    struct Pair {
        const char* louder;
        const char* quieter;
        double marginDb;
    };
    const Pair pairs[] = {
        {"sfx/qro/fx113.ogg", "sfx/qro/gpbleep.ogg", 6.0},         // explosion over the weapon-switch bleep
        {"sfx/qro/gp82.ogg", "sfx/qro/tr3_239.ogg", 3.0},          // medium explosion over a shot
        {"sfx/qro/crack.ogg", "sfx/qro/tr3_239.ogg", 1.0},         // the mother egg's crack over the gunfire
        {"sfx/qro/fx39start-11k.ogg", "sfx/qro/rdfx31.ogg", 1.0},  // the boss's last call over a hit chicken
        {"sfx/qro/tr3_239.ogg", "sfx/qro/clickXP.ogg", 3.0},       // a shot over a click
    };
    for (const Pair& p : pairs) {
        const double louder = bodyLevel(decode(p.louder).ch[0]), quieter = bodyLevel(decode(p.quieter).ch[0]);
        EXPECT_GE(louder - quieter, p.marginDb)
            << p.louder << " at " << louder << " dB over " << p.quieter << " at " << quieter << " dB";
    }
}

// The mix as it happens: two players firing the default gun at its 0.15 s interval, and a big
// event dropped into it. The event must lift the level of its stretch clearly, or it is masked.
TEST_F(SoundSet, BigEventsCutThroughTheGunfire) {
    const std::vector<float> shot = decode("sfx/qro/tr3_239.ogg").ch[0];
    const size_t length = size_t(3 * RATE);
    std::vector<float> gunfire(length, 0.0f);
    for (int player = 0; player < 2; ++player)
        for (size_t at = size_t(player * 0.075 * RATE); at < length; at += size_t(0.15 * RATE))
            for (size_t i = 0; i < shot.size() && at + i < length; ++i) gunfire[at + i] += shot[i];
    for (const char* path : {"sfx/qro/crack.ogg", "sfx/qro/fx113.ogg"}) {
        const std::vector<float> event = decode(path).ch[0];
        const size_t at = size_t(RATE), span = std::min<size_t>(event.size(), size_t(0.3 * RATE));
        std::vector<float> mix = gunfire;
        for (size_t i = 0; i < event.size() && at + i < length; ++i) mix[at + i] += event[i];
        const double lift = dB(rms(mix, at, span)) - dB(rms(gunfire, at, span));
        EXPECT_GE(lift, 3.0) << path << " adds only " << lift << " dB to the gunfire it plays over";
    }
}

// Players' media tools show the title tag; it names the sound by its file, nothing else.
TEST_F(SoundSet, TitleTagIsTheFileName) {
    for (const char* path : {"sfx/qro/laser.ogg", "sfx/music/shortage.ogg", "sfx/qro/policesiren.ogg"}) {
        MemoryFile file{JString(path)};
        const std::string bytes(reinterpret_cast<const char*>(file.data), file.size);
        const size_t tag = bytes.find("TITLE=");
        ASSERT_NE(tag, std::string::npos) << path;
        ASSERT_GE(tag, 4u);
        // Each comment is stored as a 32-bit little-endian length and its text.
        const uint32_t length = uint32_t(uint8_t(bytes[tag - 4])) | uint32_t(uint8_t(bytes[tag - 3])) << 8 |
                                uint32_t(uint8_t(bytes[tag - 2])) << 16 | uint32_t(uint8_t(bytes[tag - 1])) << 24;
        ASSERT_LE(tag + length, bytes.size()) << path;
        const std::string title = bytes.substr(tag + 6, length - 6);
        std::string stem = path;
        stem = stem.substr(stem.find_last_of('/') + 1);
        stem = stem.substr(0, stem.find('.'));
        EXPECT_EQ(title, stem) << path;
    }
}

// The reduced-rate takes keep nothing above what their rate could hold.
TEST_F(SoundSet, ReducedRateTakesAreBandLimited) {
    const std::pair<const char*, double> takes[] = {{"sfx/qro/rdfx31-16k.ogg", 8000.0},
                                                    {"sfx/qro/fx39trimmed-16k.ogg", 8000.0},
                                                    {"sfx/qro/fx39start-11k.ogg", 5512.0}};
    for (const auto& [path, nyquist] : takes) {
        const Decoded d = decode(path);
        double above = 0.0, total = 0.0;
        // Energy above the old Nyquist frequency, from one long spectrum.
        std::vector<std::complex<double>> a(8192);
        for (size_t i = 0; i < a.size() && i < d.frames(); ++i) a[i] = d.ch[0][i];
        fft(a);
        for (size_t k = 1; k <= a.size() / 2; ++k) {
            const double p = std::norm(a[k]);
            total += p;
            if (double(k) * RATE / double(a.size()) > nyquist * 1.1) above += p;
        }
        EXPECT_LT(above / total, 1e-3) << path;
    }
}

}  // namespace
