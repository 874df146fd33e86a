/*
 * Checks that a colour keeps its four channels in a fixed byte order, converts between its word
 * forms, and blends two colours channel by channel without rounding or clamping.
 */
#include "JColor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(JColor, BytesAreRedGreenBlueAlphaInMemory) {
    // Red is the lowest byte of the word, so it comes first in memory on a little-endian machine.
    JColor color(0x44332211u);
    EXPECT_EQ(color.red, 0x11);
    EXPECT_EQ(color.green, 0x22);
    EXPECT_EQ(color.blue, 0x33);
    EXPECT_EQ(color.alpha, 0x44);
    unsigned char bytes[4];
    std::memcpy(bytes, &color, 4);
    EXPECT_EQ(bytes[0], 0x11);
    EXPECT_EQ(bytes[3], 0x44);
    EXPECT_EQ(color.getWord(), 0x44332211u);
    // The ARGB form swaps red and blue and leaves alpha and green in place.
    EXPECT_EQ(color.getARGB(), 0x44112233u);
    // The "no colour" marker of texts: blue 1 reads as ARGB 1.
    EXPECT_EQ(JColor(0, 0, 1, 0).getARGB(), 1u);
    EXPECT_EQ(JColor(), JColor(0u));
    EXPECT_EQ(JColor(0xFFFFFFFFu), JColor(255, 255, 255, 255));
}

TEST(JColor, InterpolationTruncatesEachChannel) {
    struct Case {
        JColor from, to;
        float t;
        JColor expected;
    } cases[] = {
        {JColor(0u), JColor(0xFFFFFFFFu), 0.5f, JColor(127, 127, 127, 127)},  // 127.5 truncated
        {JColor(200, 0, 3, 3), JColor(100, 255, 0, 3), 0.5f, JColor(150, 127, 1, 3)},
        {JColor(10, 20, 30, 40), JColor(50, 60, 70, 80), 0.0f, JColor(10, 20, 30, 40)},
        {JColor(10, 20, 30, 40), JColor(50, 60, 70, 80), 1.0f, JColor(50, 60, 70, 80)},
        // t is not clamped: the low 8 bits of the truncated value are kept.
        {JColor(0, 0, 0, 0), JColor(255, 0, 0, 0), 2.0f, JColor(254, 0, 0, 0)},
        {JColor(0, 0, 0, 0), JColor(255, 0, 0, 0), -0.01f, JColor(254, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        // With t at 2, 255 becomes 510, or 0x1FE, whose low byte is 254. With t at -0.01, -2.55
        // truncates to -2, which also leaves 254.
        JColor result(c.from, c.to, c.t);
        EXPECT_EQ(result.getWord(), c.expected.getWord()) << c.t;
    }
}

}  // namespace
