// Waypoint motion: Bezier moves at constant speed or in fixed time, waits,
// automatic handles, the formation sway and the arrival notice. Durations
// allow the one frame that floating-point steps may move them by.
#include "Navigator.h"

#include <gtest/gtest.h>

#include "ExpectFatal.h"
#include "PingPongCounter.h"
#include "TestEngine.h"

namespace {

// Drives a Navigator by hand and counts its arrival notices. Tests queue moves and waits, then
// call update() once per frame or run() until the next notice, and compare the number of updates,
// the position and the handles with worked values. The fixture fixes the frame period at 0.04 s,
// on which the lengths of waits depend. The sway test also shares a static counter pointer, which
// it must set before the moves and clear afterwards.
class Follower : public Navigator {
public:
    void onArrive() override { ++arrivals; }
    // Updates until arrival (or the limit); the number of updates it took.
    int run(int limit = 1000) {
        // Comparing with the earlier count lets run() be called again on a navigator that has
        // already arrived. It returns -1 if the limit passes with no new arrival.
        const int before = arrivals;
        for (int frames = 1; frames <= limit; ++frames) {
            update();
            if (arrivals != before) return frames;
        }
        return -1;
    }
    int arrivals = 0;
};

class NavigatorTest : public TestEngine {
protected:
    void SetUp() override { jov()->timer.period = 0.04; }
};

TEST_F(NavigatorTest, AnIdleNavigatorStaysWhereItIs) {
    Follower nav;
    for (int i = 0; i < 50; ++i) nav.update();
    EXPECT_EQ(nav.position.x, 0.0);
    EXPECT_EQ(nav.position.y, 0.0);
    EXPECT_EQ(nav.arrivals, 0);
    EXPECT_FALSE(nav.arrived);
}

TEST_F(NavigatorTest, MovesEndExactlyOnTheTargetAfterTheirLengthOverSpeedInFrames) {
    struct Case {
        const char* name;
        // Target, then start handle, then end handle. The start handle is added to the starting
        // point, and the end handle is subtracted from the target: (200,0) minus (0,-100) gives
        // the control point (200,100).
        double x, y, sx, sy, ex, ey;
        // True makes the length decide the time, as 300 / 10 = 30 frames; false gives 640 / 10 =
        // 64 frames for a short and a long move alike.
        bool constantSpeed;
        int frames;
    } cases[] = {
        {"a straight line, 300 pixels at 10", 300, 0, 0, 0, 0, 0, true, 30},
        // The control polygon (0,0) (0,100) (200,100) (200,0): 400 pixels.
        {"a curve with handles", 200, 0, 0, 100, 0, -100, true, 40},
        {"fixed time: 640 / speed frames", 30, 40, 0, 0, 0, 0, false, 64},
        {"fixed time whatever the length", 600, -400, 50, 0, 0, 50, false, 64},
        {"to where it stands: one frame", 0, 0, 0, 0, 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Follower nav;
        nav.constantSpeed = c.constantSpeed;
        nav.addMove(c.x, c.y, c.sx, c.sy, c.ex, c.ey, 0);
        EXPECT_NEAR(nav.run(), c.frames, 1);
        // Exact equality is meant: the move must finish on the target itself, with no rounding
        // left from its steps.
        EXPECT_EQ(nav.position.x, c.x);
        EXPECT_EQ(nav.position.y, c.y);
        EXPECT_TRUE(nav.arrived);
        // Arrival is told once; later updates stand still.
        for (int i = 0; i < 5; ++i) nav.update();
        EXPECT_EQ(nav.arrivals, 1);
        EXPECT_EQ(nav.position.x, c.x);
    }
}

TEST_F(NavigatorTest, FollowsTheBezierThroughItsControlPoints) {
    Follower nav;
    nav.addMove(100, 0, 0, 100, 0, -100, 0);
    // The move is only queued until an update takes it, so the curve can be asked for its points
    // only after this.
    nav.update();
    // P0 (0,0), P1 (0,100), P2 (100,100), P3 (100,0): the middle is (50, 75).
    const NavPoint middle = nav.getBezierPoint(0.5);
    EXPECT_DOUBLE_EQ(middle.x, 50.0);
    EXPECT_DOUBLE_EQ(middle.y, 75.0);
    EXPECT_GT(nav.velocity.y, 0.0) << "leaves along its start handle";
    EXPECT_NEAR(nav.velocity.x, 0.0, 0.5);
}

TEST_F(NavigatorTest, WaitsLastTheirSecondsAtTheNominalFrameRate) {
    Follower nav;
    nav.reset(50, 60);
    nav.addWait(1.0);
    // 1.0 s at 0.04 s a frame is 25 updates, during which the position set by reset() must hold.
    EXPECT_NEAR(nav.run(), 25, 1);
    EXPECT_EQ(nav.position.x, 50.0);
    EXPECT_EQ(nav.position.y, 60.0);

    // A wait of nothing ends in the update that starts it.
    nav.addWait(0.0);
    EXPECT_TRUE(nav.arrived) << "cleared only when the next waypoint is taken";
    nav.update();
    EXPECT_EQ(nav.arrivals, 2);
    EXPECT_TRUE(nav.arrived);
}

TEST_F(NavigatorTest, WaypointsRunInOrderAndArrivalComesAfterTheLast) {
    Follower nav;
    nav.addMove(100, 0, 0, 0, 0, 0, 0);
    nav.addWait(0.2);
    nav.addMove(100, 100, 0, 0, 0, 0, 0);
    const int frames = nav.run();
    // Each waypoint may take one frame more than its nominal length.
    EXPECT_NEAR(frames, 10 + 5 + 10, 3);
    // Finishing the first move or the wait gives no notice, since waypoints were still queued
    // behind them.
    EXPECT_EQ(nav.arrivals, 1);
    EXPECT_EQ(nav.position.y, 100.0);
    EXPECT_EQ(nav.waypoints.getCount(), 0);
}

TEST_F(NavigatorTest, AutomaticHandlesContinueTheArrivalAndAimAtTheTarget) {
    Follower nav;
    nav.addMove(0, 300, 0, 0, 0, 250, 0);  // arrives heading down
    nav.run();
    // The start handle is taken over from the last move's end handle, (0, 250), so the path turns
    // smoothly instead of with a corner. The end handle follows the line from (0, 300) to (-300,
    // 300), straight left.
    nav.addMove(-300, 300, Navigator::AUTO_HANDLE, Navigator::AUTO_HANDLE, Navigator::AUTO_HANDLE,
                Navigator::AUTO_HANDLE, 0);
    nav.update();
    EXPECT_EQ(nav.startHandle.x, 0.0);
    EXPECT_EQ(nav.startHandle.y, 250.0);
    EXPECT_GT(nav.velocity.y, 0.0) << "leaves downwards though the target is to the left";
    // The end handle points 125 pixels along the line to the target.
    EXPECT_NEAR(nav.endHandle.x, -125.0, 1e-9);
    EXPECT_NEAR(nav.endHandle.y, 0.0, 1e-9);
}

TEST_F(NavigatorTest, ResetStopsEverythingButKeepsArrivalAndTheSpeedRule) {
    Follower nav;
    nav.constantSpeed = false;
    // An empty wait produces one arrival first, so the count of 1 at the end shows that reset()
    // adds none.
    nav.addWait(0.0);
    nav.update();
    nav.addMove(500, 500, 0, 0, 0, 0, 0);
    nav.addMove(0, 500, 0, 0, 0, 0, 0);
    // This takes the first move and leaves the second queued, so reset() has both a running and a
    // waiting one to drop.
    nav.update();
    nav.reset(7, 8);
    EXPECT_EQ(nav.waypoints.getCount(), 0);
    EXPECT_EQ(nav.position.x, 7.0);
    EXPECT_EQ(nav.velocity.x, 0.0);
    // At 1 or more no move is in progress, which is why the updates below leave the position
    // alone.
    EXPECT_GE(nav.t, 1.0);
    // Taking the move had already cleared the flag, and reset() does not set it.
    EXPECT_FALSE(nav.arrived);
    EXPECT_FALSE(nav.constantSpeed);
    for (int i = 0; i < 10; ++i) nav.update();
    EXPECT_EQ(nav.arrivals, 1) << "reset tells no arrival";
    EXPECT_EQ(nav.position.y, 8.0);
}

TEST_F(NavigatorTest, TheFormationSwayJoinsOrLeavesDuringAMoveAndSwaysAHolder) {
    PingPongCounter sway(0, 20, 12, 1);
    Navigator::pFormationSway = &sway;
    Follower in, out;
    // With fixed time both moves advance t equally, so one t serves for both checks below.
    in.constantSpeed = out.constantSpeed = false;
    in.addMove(100, 0, 0, 0, 0, 0, Navigator::SWAY_IN);
    out.addMove(100, 0, 0, 0, 0, 0, Navigator::SWAY_OUT);
    in.update();
    out.update();
    const double t = in.t;
    // Joining blends the sway in with t, and leaving blends it out with 1 - t. The counter stands
    // at 12, so the ends are 100 + 12 = 112 and 100 + 0 = 100.
    EXPECT_NEAR(in.position.x, in.getBezierPoint(t).x + 12 * t, 1e-9);
    EXPECT_NEAR(out.position.x, out.getBezierPoint(t).x + 12 * (1 - t), 1e-9);
    in.run();
    out.run();
    EXPECT_EQ(in.position.x, 112.0);
    EXPECT_EQ(out.position.x, 100.0);
    // Holding: the position follows the counter.
    sway.value = 3;
    in.update();
    EXPECT_EQ(in.position.x, 103.0);
    // The pointer is static and sway is a local, so it must not outlive this test. The fatal check
    // below also needs it null.
    Navigator::pFormationSway = nullptr;

    Follower lost;
    lost.addMove(10, 0, 0, 0, 0, 0, Navigator::SWAY_IN);
    EXPECT_JOV_FATAL_TEXT(lost.update(), "pFormationSway!=NULL");
}

}  // namespace
