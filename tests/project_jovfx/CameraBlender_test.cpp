// The camera blender: the blend chain from the base position through the
// movers with their delays, weights and curves, the pruning of covered
// movers, the decaying roll shake, the jump, and the blending screen.
#include "CameraBlender.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CameraMover.h"
#include "ContextBlender.h"
#include "TestEngine.h"

namespace {

// Appends a mover, so the order of calls is the order of blending; by default the curve is linear
// and there is no delay. Tests do not use the returned pointer once the mover is pruned.
CameraMover* addMover(CameraBlender& blender, const V3& at, float weight, int curve = 0, double delay = 0.0) {
    auto* mover = new CameraMover();
    mover->position = at;
    mover->weight = weight;
    mover->curve = curve;
    mover->delay = delay;
    blender.addTail(mover);
    return mover;
}

}  // namespace

using CameraBlenders = TestEngine;

TEST_F(CameraBlenders, WithoutMoversThePositionIsTheBaseUnsnapped) {
    CameraBlender blender;
    EXPECT_EQ(blender.basePosition.z, blender.position.z) << "the base starts where the camera stands";
    blender.basePosition = V3(10.7f, -3.25f, -320);
    blender.roll = 0.125f;
    blender.postTick(0.0, 0.04);
    EXPECT_EQ(blender.position.x, 10.7f);
    EXPECT_EQ(blender.target.x, 10.7f);
    EXPECT_EQ(blender.target.y, -3.25f);
    EXPECT_EQ(blender.target.z, 0.0f);
    EXPECT_EQ(blender.eye.x, 10.7f);
    EXPECT_EQ(blender.eyeTarget.y, -3.25f);
    EXPECT_EQ(blender.roll, 0.125f);
}

TEST_F(CameraBlenders, WeightsAndCurvesBlendInListOrder) {
    CameraBlender blender;
    blender.basePosition = V3(0, 0, -320);
    addMover(blender, V3(100, 40, -320), 0.5f);
    blender.postTick(0.0, 0.04);
    EXPECT_FLOAT_EQ(blender.position.x, 50);
    EXPECT_FLOAT_EQ(blender.position.y, 20);

    // A second mover blends from the first one's result; quadratic-in at
    // 0.5 moves a quarter of the way.
    addMover(blender, V3(50 + 400, 20, -320), 0.5f, 1);
    // Each tick starts again from the base: the first mover gives 50, then 50 + (450 - 50) * 0.25
    // = 150. Starting from the last frame's 50 would give 75 and then 168.75.
    blender.postTick(0.0, 0.04);
    EXPECT_FLOAT_EQ(blender.position.x, 150);
    EXPECT_EQ(blender.getCount(), 2);
}

TEST_F(CameraBlenders, FullWeightMoverReplacesAndPrunesItsPredecessor) {
    CameraBlender blender;
    addMover(blender, V3(100, 0, -320), 0.5f);
    CameraMover* waiting = addMover(blender, V3(-70, 0, -320), 1.0f, 0, 10.0);
    // At weight 1 the result is this mover's own position, so whatever lies ahead of it no longer
    // matters. One predecessor goes per tick, even one whose delay is still running.
    CameraMover* last = addMover(blender, V3(30, 60, -300), 1.0f);
    blender.postTick(0.0, 0.04);
    EXPECT_EQ(blender.position.x, 30);
    EXPECT_EQ(blender.position.z, -300);
    // The waiting mover went first, the one before it on the next frame.
    EXPECT_EQ(blender.getCount(), 2);
    EXPECT_EQ(blender.tail, last);
    blender.postTick(0.0, 0.04);
    EXPECT_EQ(blender.getCount(), 1);
    EXPECT_EQ(blender.head, last);
    (void)waiting;
}

TEST_F(CameraBlenders, DelayedMoverJoinsTheFrameAfterItsDelayRunsOut) {
    CameraBlender blender;
    CameraMover* mover = addMover(blender, V3(100, 0, -320), 1.0f, 0, 0.5);
    // The delay goes 0.5, 0.2, -0.1, and the mover is first ticked in the third step: 100 + 10 *
    // 0.3 = 103. The 0.1 s by which the delay overshot is not added, which would give 104.
    mover->velocity = V3(10, 0, 0);
    blender.postTick(0.0, 0.3);
    EXPECT_NEAR(mover->delay, 0.2, 1e-12);
    blender.postTick(0.0, 0.3);
    EXPECT_NEAR(mover->delay, -0.1, 1e-12);
    EXPECT_EQ(blender.position.x, 0.0f) << "not yet blended";
    EXPECT_EQ(mover->position.x, 100.0f) << "not yet ticked";
    blender.postTick(0.0, 0.3);
    EXPECT_FLOAT_EQ(mover->position.x, 103);
    EXPECT_FLOAT_EQ(blender.position.x, 103);
}

TEST_F(CameraBlenders, ShakeSwingsTheRollAndDiesAway) {
    CameraBlender blender;
    blender.shake(0.05, 1.0);
    blender.postTick(0.0, 0.02);
    // After one step 0.98 of the one-second shake is left, and that scales the amplitude of 0.05.
    // The angle 0.64 is 32 times the 0.02 s elapsed.
    EXPECT_FLOAT_EQ(blender.roll, float((1.0 - 0.02) * 0.05 * std::cos(0.64)));
    // Sixty more steps make 1.22 s, past the end. shakeTime stops at the duration itself, so the
    // last roll written is exactly 0.
    for (int i = 0; i < 60; ++i) blender.postTick(0.0, 0.02);
    EXPECT_EQ(blender.shakeTime, 1.0);
    EXPECT_EQ(blender.roll, 0.0f);
    blender.roll = 0.3f;
    blender.postTick(0.0, 0.02);
    EXPECT_EQ(blender.roll, 0.3f) << "after the shake the roll is no longer written";

    CameraBlender still;
    still.roll = 0.2f;
    still.shake(0.05, 0.0);
    still.postTick(0.0, 0.02);
    EXPECT_EQ(still.roll, 0.2f);
    EXPECT_EQ(still.shakeTime, 0.0);
}

TEST_F(CameraBlenders, JumpDropsTheMoversAndKeepsTheViewAboveTheFloor) {
    CameraBlender blender;
    addMover(blender, V3(100, 0, -320), 1.0f);
    blender.jumpTo(20, 0, -320, false);
    EXPECT_EQ(blender.getCount(), 0);
    EXPECT_EQ(blender.basePosition.x, 20);
    EXPECT_EQ(blender.target.x, 20);

    // At y = 10 the lower edge of the view on the plane z = 0 would be 10 - 240 = -230. The camera
    // is lifted until that edge is at -4, hence 236. The base has to rise too, or the next tick
    // would bring the camera back down.
    blender.jumpTo(20, 10, -320, true);
    EXPECT_FLOAT_EQ(blender.getVisibleRect(0.0f).bottom, -4.0f);
    EXPECT_FLOAT_EQ(blender.basePosition.y, 236.0f);
    EXPECT_FLOAT_EQ(blender.position.y, 236.0f);

    blender.jumpTo(0, 500, -320, true);
    EXPECT_FLOAT_EQ(blender.position.y, 500.0f) << "already above the floor";
}

TEST_F(CameraBlenders, BlendingScreenRunsItsBlenderAfterItsContents) {
    auto* made =
        static_cast<ContextBlender*>(static_cast<BasicLink*>(ContextBlender::staticRuntimeClass()->createObject()));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->getRuntimeClass()->name.c_str(), "ContextBlender");
    EXPECT_TRUE(made->getRuntimeClass()->isKindOf(Context::staticRuntimeClass()));
    CameraBlender* blender = dynamic_cast<CameraBlender*>(made->pCamera);
    ASSERT_NE(blender, nullptr);
    EXPECT_EQ(made->getBlender(), blender);
    // The half unit tells the two apart: rounding to whole units after the blend could not leave
    // 33.5 in the eye.
    blender->basePosition = V3(33.5f, 0, -320);
    made->tick(0.0, 0.0);
    EXPECT_EQ(blender->eye.x, 33.5f) << "the blend, not the plain camera's whole-unit tick, has the last word";
    delete made;
}
