/*
 * Checks the generator's draws against fixed numbers and against std::mt19937, and checks how a
 * raw 32-bit number is scaled to a float range. The first fixture makes a role with both execution
 * flags set before each test, because getI and getF assert on them; the death tests leave a flag
 * unset and expect the fatal text. The scaling test calls the static function directly and so
 * needs no role.
 */
#include "NetRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "ExpectFatal.h"
#include "NetTestEngine.h"

namespace {

class NetRandomTest : public NetTestEngine {
protected:
    // Draws are allowed only inside a call that runs on every side.
    void SetUp() override {
        NetRole* role = makeRole(true);
        role->bExecutesOnServer = true;
        role->bExecutesOnClient = true;
    }
};

TEST_F(NetRandomTest, ReferenceOutputs) {
    NetRandom r;
    r.seed(5489);
    EXPECT_EQ(r.getI(4294967295u), 3499211612u);
    r.seed(5489);
    // The same first raw number as above, 3499211612, modulo 10 is 2.
    EXPECT_EQ(r.getI(10), 2u);

    NetRandom unseeded;
    EXPECT_EQ(unseeded.getI(4294967295u), 3499211612u) << "an unseeded generator starts as seed 5489";
}

TEST_F(NetRandomTest, FollowsThePublishedSequenceForAnySeed) {
    for (std::uint32_t seed : {0u, 1u, 5489u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        NetRandom r;
        r.seed(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 1500; ++i) {  // past one regeneration of the state
            // With 4294967295 as the range a raw number passes through unchanged, except
            // 0xFFFFFFFF, which becomes 0; the reference needs the same modulo to agree on it.
            const std::uint32_t expected = static_cast<std::uint32_t>(reference()) % 4294967295u;
            ASSERT_EQ(r.getI(4294967295u), expected) << "seed " << seed << " draw " << i;
        }
    }
}

TEST_F(NetRandomTest, ZeroRangesDrawNothingAndFloatsStayBelowTheRange) {
    NetRandom a, b;
    a.seed(77);
    b.seed(77);
    EXPECT_EQ(a.getI(0), 0u);
    EXPECT_EQ(a.getF(0.0f), 0.0f);
    // Generator b made no zero-range calls, so equal numbers show that a's two calls took nothing
    // from the sequence.
    EXPECT_EQ(a.getI(1000000), b.getI(1000000));

    for (int i = 0; i < 5000; ++i) {
        const float f = a.getF(1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        // A negative range runs from 0 down towards -2, with -2 itself left out.
        const float g = a.getF(-2.0f);
        ASSERT_LE(g, 0.0f);
        ASSERT_GT(g, -2.0f);
    }
}

// The largest raw numbers round onto the range's end in single precision.
TEST(NetRandomScale, TheRangesEndIsNeverReached) {
    struct Case {
        std::uint32_t raw;
        float f;
    };
    // Single precision keeps 24 bits, so 0xFFFFFF80 lies halfway between 0xFFFFFF00 and 2^32 and
    // rounds up to 2^32, while 0xFFFFFF00 is held exactly.
    const Case cases[] = {
        {0xFFFFFFFFu, 1.0f},  {0xFFFFFFFEu, 1.0f},     {0xFFFFFF80u, 1.0f},    {0xFFFFFF00u, 1.0f},
        {0xFFFFFFFEu, -2.0f}, {0xFFFFFFFEu, 3.0e-30f}, {0xFFFFFFFEu, 1.0e30f},
    };
    for (const Case& c : cases) {
        const float v = NetRandom::scaleToRange(c.raw, c.f);
        if (c.f > 0) {
            EXPECT_GE(v, 0.0f) << c.raw << " " << c.f;
            EXPECT_LT(v, c.f) << c.raw << " " << c.f;
        } else {
            EXPECT_LE(v, 0.0f) << c.raw << " " << c.f;
            EXPECT_GT(v, c.f) << c.raw << " " << c.f;
        }
    }
    EXPECT_EQ(NetRandom::scaleToRange(0, 1.0f), 0.0f);
    EXPECT_EQ(NetRandom::scaleToRange(0xFFFFFFFFu, 1.0f), 0.0f) << "f times 1.0 wraps to 0";
    EXPECT_FLOAT_EQ(NetRandom::scaleToRange(0x80000000u, 1.0f), 0.5f);
}

class NetRandomDeathTest : public NetTestEngine {};

TEST_F(NetRandomDeathTest, DrawsOutsideCodeThatRunsEverywhereAreFatal) {
    EXPECT_JOV_FATAL({ NetRandom().getI(5); },
                     ::testing::HasSubstr("Statement: THEROLE->bExecutesOnServer && THEROLE->bExecutesOnClient\n"
                                          " Function: getI()"));
    // One flag is not enough: the role executes on the server only and the draw is still fatal.
    EXPECT_JOV_FATAL(
        {
            NetRole* role = makeRole(true);
            role->bExecutesOnServer = true;
            NetRandom().getF(1.0f);
        },
        ::testing::HasSubstr("Statement: THEROLE->bExecutesOnServer && THEROLE->bExecutesOnClient\n Function: getF()"));
}

}  // namespace
