// A ship's flame: growth toward its target, the flicker, full thrust and
// its smoke, and the invisible flame.
#include "Engine.h"

#include <gtest/gtest.h>

#include "GameTest.h"
#include "JovListOwner.h"
#include "Smoke.h"

namespace {

class EngineTest : public GameTest {
protected:
    std::unique_ptr<SurfaceChain> flames = regions.chain(8, 12, 56);
    std::unique_ptr<SurfaceChain> puffs = regions.chain(Smoke::FRAMES, 32, 32);
};

TEST_F(EngineTest, GrowsOneFrameAtATimeAndFlickersOnOddEngineFrames) {
    Engine flame(flames.get());
    flame.x = 320;
    flame.y = 300;
    flame.targetFrame = 3;
    // The flame grows by one a call until it reaches 3. On odd engine frames the next image is
    // shown instead: call 1 has frame 2 but shows 3, and call 3 has frame 3 but shows 4.
    const int expected[][2] = {{1, 1}, {2, 3}, {3, 3}, {3, 4}};  // frame, then the frame shown
    for (int i = 0; i < 4; ++i) {
        // The flicker follows the engine's counter, which process does not advance, so the test
        // sets it by hand.
        jov()->frameCount = i;
        flame.process();
        EXPECT_EQ(flame.frame, expected[i][0]) << "call " << i;
        EXPECT_EQ(flame.pSurface, flames->getSurf(expected[i][1])) << "call " << i;
    }
    // Shrinking goes one frame at a time too: 3 becomes 2, not 0.
    flame.targetFrame = 0;
    jov()->frameCount = 0;
    flame.process();
    EXPECT_EQ(flame.frame, 2);
}

TEST_F(EngineTest, FullThrustGrowsToFiveAndPuffsSmokeOnlyWhereGivenAList) {
    JovListOwner lowEffects;
    Engine flame(flames.get());
    // Smoke mode drives the flame to full thrust by itself; no target is set here. Seven calls
    // outlast the five steps of growth.
    flame.bSmoke = true;
    for (int i = 0; i < 7; ++i) flame.process();
    EXPECT_EQ(flame.frame, Engine::FULL_THRUST);
    EXPECT_EQ(lowEffects.getCount(), 0) << "low detail: no smoke";

    flame.pSmokeList = &lowEffects;
    flame.pSmokeFrames = puffs.get();
    flame.process();
    flame.process();
    // Nothing walks the list in this test, so both puffs are still there to count.
    ASSERT_EQ(lowEffects.getCount(), 2) << "one puff a frame";
    EXPECT_EQ(static_cast<Smoke*>(lowEffects.head)->numSparcs, 5);
}

TEST_F(EngineTest, AnInvisibleFlameNeitherChangesNorDraws) {
    Engine flame(flames.get());
    // A target is waiting, so a frame still at 0 proves that growth stops as well as drawing.
    flame.targetFrame = 4;
    flame.bVisible = false;
    jov()->statRenderablesDrawn = 0;
    for (int i = 0; i < 3; ++i) flame.process();
    EXPECT_EQ(flame.frame, 0);
    EXPECT_EQ(jov()->statRenderablesDrawn, 0);
}

}  // namespace
