// The two particle bursts: how sparks are thrown, which frame each draws as
// it ages, how long a burst lives, and the limits on its size and speed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "AngleToFrame.h"
#include "ExpectFatal.h"
#include "Explosion.h"
#include "GameTest.h"
#include "MathConstants.h"
#include "Smoke.h"
#include "Surface.h"

namespace {

// Finds out which frame was drawn by using the depth of each surface as a marker: drawing leaves z
// at 0, so a frame still at 1 was not touched. Call markUndrawn before the process under test, or
// older values of z would count as drawn.
class BurstTest : public GameTest {
protected:
    // The frame of the chain that the last process drew (one spark alive).
    int drawnFrame(SurfaceChain& chain) {
        // Stays -1 when nothing was drawn. With several frames drawn the highest index wins, hence
        // the need for a single live spark. The loop also resets the markers.
        int drawn = -1;
        for (int i = 0; i < chain.frameCount; ++i) {
            if (chain.getSurf(i)->renderable.position.z == 0.0f) drawn = i;
            chain.getSurf(i)->renderable.position.z = 1.0f;
        }
        return drawn;
    }
    void markUndrawn(SurfaceChain& chain) {
        for (int i = 0; i < chain.frameCount; ++i) chain.getSurf(i)->renderable.position.z = 1.0f;
    }
    // Four rows by age, each with 32 directions, make the 128 frames.
    std::unique_ptr<SurfaceChain> sparks = regions.chain(128, 14, 14);
    std::unique_ptr<SurfaceChain> puffs = regions.chain(Smoke::FRAMES, 32, 32);
};

TEST_F(BurstTest, AnExplosionThrowsItsSparksFromOnePointAndEndsWithTheLastSpark) {
    std::srand(7);
    Explosion burst(300, 200, 250, 5.0, 0.0, 2 * PI, sparks.get());
    EXPECT_EQ(burst.numSparcs, 250);
    double longest = 0.0;
    for (int i = 0; i < burst.numSparcs; ++i) {
        const Sparc& s = burst.sparcs[i];
        const double speed = std::hypot(s.vx, s.vy);
        EXPECT_EQ(s.x, 300.0);
        EXPECT_EQ(s.y, 200.0);
        EXPECT_LE(speed, 5.0);
        EXPECT_NEAR(s.life, speed, 1e-9) << "a full circle: every spark lives its speed";
        // A spark that barely moves has no dependable direction, so its column is not checked.
        if (speed > 1e-6) {
            EXPECT_EQ(s.column, angleToFrame(std::atan2(s.vy, s.vx), 32));
        }
        longest = std::fmax(longest, s.life);
    }
    // Live sparks draw every frame until the longest-lived one is spent.
    const int lifetime = int(std::ceil(longest / 0.125));
    int frames = 0;
    while (!burst.bDeletePending && frames < 100) {
        jov()->statRenderablesDrawn = 0;
        int live = 0;
        // Counted before process, which ages the sparks: one that runs out during this step is
        // still drawn in it.
        for (int i = 0; i < burst.numSparcs; ++i) live += burst.sparcs[i].life > 0.0;
        burst.process();
        if (live > 0) {
            EXPECT_EQ(jov()->statRenderablesDrawn, live);
        }
        ++frames;
    }
    EXPECT_EQ(frames, lifetime + 1) << "marked in the first frame without a live spark";
    EXPECT_LE(lifetime, 40);
}

TEST_F(BurstTest, SparksAtTheEdgeOfANarrowConeDieSooner) {
    std::srand(3);
    // This cone covers the angles from 0 to PI, which atan2 returns without a jump, so the plain
    // subtraction below gives the true offset.
    const double direction = PI / 2, spread = PI;
    Smoke burst(0, 0, 200, 3.0, direction, spread, puffs.get());
    for (int i = 0; i < burst.numSparcs; ++i) {
        const Sparc& s = burst.sparcs[i];
        const double speed = std::hypot(s.vx, s.vy);
        if (speed < 1e-6) continue;
        const double offset = std::atan2(s.vy, s.vx) - direction;
        EXPECT_LE(std::fabs(offset), spread / 2 + 1e-9);
        // Life falls linearly from the full speed on the axis to nothing at the edge. A spark PI /
        // 4 off the axis, half of the way out, lives half its speed.
        EXPECT_NEAR(s.life, speed * (1 - std::fabs(offset) / (spread / 2)), 1e-9);
    }
}

TEST_F(BurstTest, FramesFollowTheSparksAge) {
    struct Case {
        double life;
        int column;
        int explosionFrame;  // row by age times 32 plus the direction
        int smokeFrame;
    } cases[] = {
        {5.0, 7, 7, 0},
        {3.75, 7, 32 + 7, 5},
        {2.5, 0, 64, 10},
        {0.125, 31, 96 + 31, 19},
    };
    for (const Case& c : cases) {
        Explosion explosion(0, 0, 0, 1.0, 0.0, 2 * PI, sparks.get());
        // Built with no sparks and then given one by hand, so the random throw plays no part.
        explosion.numSparcs = 1;
        explosion.sparcs[0] = Sparc{320, 240, 1.0, -2.0, c.life, c.column};
        markUndrawn(*sparks);
        explosion.process();
        EXPECT_EQ(drawnFrame(*sparks), c.explosionFrame) << "life " << c.life;
        EXPECT_EQ(explosion.sparcs[0].x, 321.0) << "moves before it draws";
        EXPECT_EQ(explosion.sparcs[0].life, c.life - 0.125);

        Smoke smoke(0, 0, 0, 1.0, 0.0, 2 * PI, puffs.get());
        smoke.numSparcs = 1;
        // The column is 0 because smoke frames depend on age alone.
        smoke.sparcs[0] = Sparc{320, 240, 1.0, -2.0, c.life, 0};
        markUndrawn(*puffs);
        smoke.process();
        EXPECT_EQ(drawnFrame(*puffs), c.smokeFrame) << "life " << c.life;
    }
}

// Without a live spark the first process already sets the delete flag, so a burst of size 0 is
// valid and does not linger.
TEST_F(BurstTest, AnEmptyBurstDrawsNothingAndEndsInItsFirstFrame) {
    Explosion explosion(0, 0, 0, 5.0, 0.0, 2 * PI, sparks.get());
    Smoke smoke(0, 0, 0, 5.0, 0.0, 2 * PI, puffs.get());
    jov()->statRenderablesDrawn = 0;
    explosion.process();
    smoke.process();
    EXPECT_TRUE(explosion.bDeletePending);
    EXPECT_TRUE(smoke.bDeletePending);
    EXPECT_EQ(jov()->statRenderablesDrawn, 0);
}

TEST_F(BurstTest, SizeAndSpeedBeyondTheLimitsAreFatal) {
    // 250 sparks are accepted, as the first test shows, so 251 is the smallest count that fails.
    EXPECT_JOV_FATAL_TEXT(Explosion(0, 0, 251, 5.0, 0.0, 2 * PI, sparks.get()),
                          "Statement: numSparcs<=MAXSPARCS\n Function: Explosion()");
    EXPECT_JOV_FATAL_TEXT(Smoke(0, 0, 251, 5.0, 0.0, 2 * PI, puffs.get()),
                          "Statement: numSparcs<=MAXSPARCS\n Function: Smoke()");
    EXPECT_JOV_FATAL_TEXT(Explosion(0, 0, 10, 5.01, 0.0, 2 * PI, sparks.get()), "Statement: _maxSpeed<=MAXSPEED");
    // Any comparison with NaN is false, so the statement fails for it too. Testing for speed >
    // MAXSPEED instead would let NaN through.
    EXPECT_JOV_FATAL_TEXT(Smoke(0, 0, 10, std::nan(""), 0.0, 2 * PI, puffs.get()), "Statement: _maxSpeed<=MAXSPEED");
}

}  // namespace
