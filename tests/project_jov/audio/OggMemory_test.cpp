/*
 * Encodes generated sine waves to Ogg Vorbis in memory and checks what comes back at three levels:
 * decodeOggVorbis filling a whole OggPcm, oggReadFrames reading in pieces from an open file, and
 * the raw callbacks moving an OggMemoryCursor. Vorbis is lossy, so samples are compared by their
 * average error, while frame counts must match exactly. OpenOgg ties cursor and decoder together
 * for the piecewise tests and only borrows the encoded bytes, which therefore have to outlive it.
 */
#include "OggMemory.h"
#include "OggTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using testsupport::encodeOggVorbis;
using testsupport::sineSamples;

namespace {

// Root-mean-square difference between two equally long sample runs.
double rmsDifference(const std::vector<float>& a, const std::vector<float>& b) {
    // Indexes b by a's length, so b must not be shorter, and an empty a divides zero by zero.
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

// Opens a decoder over bytes kept by the caller.
struct OpenOgg {
    // vorbisfile keeps this member's address as its data source, so the object has to stay where
    // it was built while vf is in use.
    OggMemoryCursor cursor;
    OggVorbis_File vf{};
    bool ok;
    explicit OpenOgg(const std::string& bytes) {
        cursor.data = reinterpret_cast<const unsigned char*>(bytes.data());
        cursor.size = static_cast<int64_t>(bytes.size());
        ok = ov_open_callbacks(&cursor, &vf, nullptr, 0, oggMemoryCallbacks()) == 0;
    }
    ~OpenOgg() { ov_clear(&vf); }
};

struct LayoutCase {
    int channels;
    int rate;
    int frames;
};

class OggDecodeLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(OggDecodeLayout, DecodesWholeFileWithItsOwnLayout) {
    const LayoutCase c = GetParam();
    std::vector<float> original = sineSamples(c.frames, c.channels, c.rate);
    std::string ogg = encodeOggVorbis(original, c.channels, c.rate);

    OggPcm pcm;
    ASSERT_TRUE(decodeOggVorbis(ogg.data(), ogg.size(), pcm));
    EXPECT_EQ(pcm.channels, c.channels);
    EXPECT_EQ(pcm.sampleRate, c.rate);
    // Fatal on a mismatch, because the comparison below indexes both runs by the length of the
    // first.
    ASSERT_EQ(pcm.frames(), c.frames);
    EXPECT_LT(rmsDifference(pcm.samples, original), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Layouts, OggDecodeLayout,
                         ::testing::Values(LayoutCase{1, 22050, 3000}, LayoutCase{2, 22050, 5000},
                                           LayoutCase{2, 44100, 700}, LayoutCase{3, 11025, 1500}));

TEST(OggDecode, StereoOutputCopiesMonoToBothSidesAndRefusesThreeChannels) {
    for (int channels : {1, 3}) {
        std::string ogg = encodeOggVorbis(sineSamples(2000, channels, 22050), channels, 22050);
        OpenOgg o(ogg);
        ASSERT_TRUE(o.ok);
        std::vector<float> stereo(2 * 4096);
        int n = oggReadFrames(&o.vf, channels, 2, stereo.data(), 4096);
        if (channels == 1) {
            ASSERT_GT(n, 0);
            for (int i = 0; i < n; ++i) EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << i;
        } else {
            EXPECT_EQ(n, OGG_UNHANDLED_CHANNELS);
        }
    }
}

TEST(OggDecode, NeverWritesMoreFramesThanAsked) {
    std::string ogg = encodeOggVorbis(sineSamples(20000, 2, 22050), 2, 22050);
    OpenOgg o(ogg);
    ASSERT_TRUE(o.ok);
    const float guard = 12345.0f;
    // Eight stereo frames fill indexes 0 to 15; index 16 is the first value past the request and
    // must keep the guard.
    std::vector<float> buffer(2 * 8 + 2, guard);
    int total = 0;
    // Zero marks the end and a negative result an error; either stops the loop, and an early stop
    // shows as a total below 20000.
    for (int n; (n = oggReadFrames(&o.vf, 2, 2, buffer.data(), 8)) > 0;) {
        EXPECT_LE(n, 8);
        EXPECT_EQ(buffer[16], guard);
        total += n;
    }
    EXPECT_EQ(total, 20000);
}

TEST(OggDecode, RejectsDataThatIsNotOggVorbis) {
    std::string ogg = encodeOggVorbis(sineSamples(2000, 1, 22050), 1, 22050);
    OggPcm pcm;
    EXPECT_FALSE(decodeOggVorbis(nullptr, 0, pcm));
    EXPECT_FALSE(decodeOggVorbis("RIFF....WAVEfmt ", 16, pcm));
    // Headers cut short.
    EXPECT_FALSE(decodeOggVorbis(ogg.data(), 200, pcm));
    // pcm was passed to all three failing calls, so this shows that none left a partial result.
    EXPECT_EQ(pcm.channels, 0);
    EXPECT_TRUE(pcm.samples.empty());
}

TEST(OggDecode, KeepsAtMostTheFramesAllowed) {
    std::string ogg = encodeOggVorbis(sineSamples(9000, 2, 22050), 2, 22050);
    OggPcm pcm;
    ASSERT_TRUE(decodeOggVorbis(ogg.data(), ogg.size(), pcm, 5000));
    EXPECT_EQ(pcm.frames(), 5000);
}

TEST(OggMemoryCallbacks, ReadSeekAndTellStayInsideTheData) {
    const unsigned char bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    OggMemoryCursor c;
    c.data = bytes;
    c.size = 10;
    ov_callbacks cb = oggMemoryCallbacks();
    EXPECT_EQ(cb.close_func, nullptr);
    unsigned char dst[16] = {};

    EXPECT_EQ(cb.read_func(dst, 4, 2, &c), 2u);  // 8 bytes as two elements
    EXPECT_EQ(cb.tell_func(&c), 8);
    EXPECT_EQ(dst[7], 7);
    EXPECT_EQ(cb.read_func(dst, 4, 2, &c), 0u);  // 2 bytes left: copied, but no whole element
    EXPECT_EQ(cb.tell_func(&c), 10);
    EXPECT_EQ(dst[1], 9);

    EXPECT_EQ(cb.seek_func(&c, -3, SEEK_END), 0);
    EXPECT_EQ(cb.tell_func(&c), 7);
    EXPECT_EQ(cb.seek_func(&c, 2, SEEK_CUR), 0);
    EXPECT_EQ(cb.tell_func(&c), 9);
    EXPECT_EQ(cb.seek_func(&c, 1, 99), -1);
    EXPECT_EQ(cb.tell_func(&c), 9);

    EXPECT_EQ(cb.seek_func(&c, 50, SEEK_SET), 0);  // not clamped, but reads nothing
    EXPECT_EQ(cb.read_func(dst, 1, 4, &c), 0u);
    EXPECT_EQ(cb.seek_func(&c, -5, SEEK_SET), 0);
    EXPECT_EQ(cb.read_func(dst, 1, 4, &c), 0u);
    EXPECT_EQ(cb.seek_func(&c, 0, SEEK_SET), 0);
    // Ten bytes are available from here, so the zero comes from the element size and not from the
    // end of the data.
    EXPECT_EQ(cb.read_func(dst, 0, 4, &c), 0u);
}

TEST(OggPcm, SixteenBitSamplesClamp) {
    OggPcm pcm;
    pcm.channels = 1;
    pcm.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f};
    // The values agree with a scale of 32767 and rounding to nearest: 0.5 gives 16383.5, hence
    // 16384. The limits are symmetric, so -3.0 ends at -32767 and not at -32768.
    std::vector<int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767};
    EXPECT_EQ(pcm.toInt16(), expected);
}

}  // namespace
