/*
 * Feeds small arrays of float sums to writeMixToDevice and compares the device bytes it writes. A
 * table of cases covers the six 8-bit and 16-bit formats, and the plain tests cover rounding,
 * infinities, NaN and a format value that is refused. The function returns true when it has
 * converted the samples. It also changes its input, since the clamped value is left in the mix
 * buffer.
 */
#include "MixerFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct FormatCase {
    Uint16 format;
    const char* name;
    int bytes;
    // The bytes written for the sums 0, 0.5, -1.0 and 1.5 (clamped), in order.
    std::vector<Uint8> expected;
};

class MixerFormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MixerFormatTable, WritesSilenceScaledAndClampedSamples) {
    const FormatCase& c = GetParam();
    std::vector<float> mix = {0.0f, 0.5f, -1.0f, 1.5f};
    // One byte more than the samples need, so an overrun changes the final 0xEE.
    std::vector<Uint8> out(mix.size() * c.bytes + 1, 0xEE);
    ASSERT_TRUE(writeMixToDevice(mix.data(), static_cast<int>(mix.size()), c.format, out.data()));
    EXPECT_EQ(std::vector<Uint8>(out.begin(), out.end() - 1), c.expected) << c.name;
    EXPECT_EQ(out.back(), 0xEE) << c.name << ": wrote past the samples";
    EXPECT_EQ(mix[3], 1.0f) << "the clamped sum is kept in the mix buffer";
}

// 0.5 * 32760 = 16380 (0x3FFC), -32760 = 0x8008, 32760 = 0x7FF8; unsigned adds 0x8000.
INSTANTIATE_TEST_SUITE_P(
    AllSixFormats, MixerFormatTable,
    ::testing::Values(FormatCase{AUDIO_U8, "U8", 1, {128, 190, 3, 253}},
                      FormatCase{AUDIO_S8, "S8", 1, {0, 62, 0x83, 125}},
                      FormatCase{AUDIO_S16LSB, "S16LSB", 2, {0x00, 0x00, 0xFC, 0x3F, 0x08, 0x80, 0xF8, 0x7F}},
                      FormatCase{AUDIO_U16LSB, "U16LSB", 2, {0x00, 0x80, 0xFC, 0xBF, 0x08, 0x00, 0xF8, 0xFF}},
                      FormatCase{AUDIO_S16MSB, "S16MSB", 2, {0x00, 0x00, 0x3F, 0xFC, 0x80, 0x08, 0x7F, 0xF8}},
                      FormatCase{AUDIO_U16MSB, "U16MSB", 2, {0x80, 0x00, 0xBF, 0xFC, 0x00, 0x08, 0xFF, 0xF8}}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// With 8 bits the scale is 125, so -0.5 gives -62.5 and is stored as -62; rounding down would give
// -63.
TEST(MixerFormat, TruncatesTowardZero) {
    std::vector<float> mix = {-0.5f, 0.25f, -0.25f};
    Sint8 s8[3];
    ASSERT_TRUE(writeMixToDevice(mix.data(), 3, AUDIO_S8, reinterpret_cast<Uint8*>(s8)));
    EXPECT_EQ(s8[0], -62);  // -62.5
    EXPECT_EQ(s8[1], 31);   // 31.25
    EXPECT_EQ(s8[2], -31);
    Sint16 s16[3];
    mix = {-0.25f, 0.00001f, -0.00001f};
    ASSERT_TRUE(writeMixToDevice(mix.data(), 3, AUDIO_S16LSB, reinterpret_cast<Uint8*>(s16)));
    EXPECT_EQ(s16[0], -8190);
    EXPECT_EQ(s16[1], 0);
    EXPECT_EQ(s16[2], 0);
}

// NaN compares false with both limits, so it needs its own result.
TEST(MixerFormat, InfinitiesClampAndNaNIsSilence) {
    std::vector<float> mix = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    Sint16 s16[3];
    ASSERT_TRUE(writeMixToDevice(mix.data(), 3, AUDIO_S16LSB, reinterpret_cast<Uint8*>(s16)));
    EXPECT_EQ(s16[0], 32760);
    EXPECT_EQ(s16[1], -32760);
    EXPECT_EQ(s16[2], 0);
}

// A refused format must return false before it writes: the first and last bytes keep their values.
TEST(MixerFormat, LeavesOtherFormatsUntouched) {
    std::vector<float> mix = {0.5f, 0.5f};
    Uint8 out[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(writeMixToDevice(mix.data(), 2, 0x8020, out));
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[7], 8);
}

}  // namespace
