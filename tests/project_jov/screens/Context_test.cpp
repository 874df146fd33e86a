// Screens without a window: the clock (frame delta clamped and scaled), the
// lifetime, the mouse in the screen's world, the layers and the engine's
// current screen around every tick and render, and what deletion takes.
#include "Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Camera.h"
#include "Jov.h"
#include "ScriptedInput.h"
#include "TestEngine.h"

using testsupport::ScriptedInput;

namespace {

// What the probes saw, in order.
struct Trace {
    std::vector<std::string> calls;
};

// A layer or child that records its ticks (with their arguments) and
// renders, and the screen that was current at the time.
class Probe : public JovBase {
public:
    Probe(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    ~Probe() override { trace.calls.push_back(name + " deleted"); }
    void tick(double t, double dt) override {
        seenContext = theJov->currentContext;
        lastT = t;
        lastDt = dt;
        trace.calls.push_back(name + " tick");
    }
    void render() override {
        seenContext = theJov->currentContext;
        trace.calls.push_back(name + " render");
    }

    Trace& trace;
    std::string name;
    Context* seenContext = nullptr;
    double lastT = -1.0;
    double lastDt = -1.0;
};

class RecordingCamera : public Camera {
public:
    explicit RecordingCamera(Trace& trace) : trace(trace) {}
    ~RecordingCamera() override { trace.calls.push_back("camera deleted"); }
    void tick(double t, double dt) override {
        Camera::tick(t, dt);
        trace.calls.push_back("camera tick");
    }
    void postTick(double /*t*/, double /*dt*/) override { trace.calls.push_back("camera postTick"); }

    Trace& trace;
};

// A screen whose contents record their tick.
class RecordingContext : public Context {
public:
    explicit RecordingContext(Trace& trace) : trace(trace) {
        delete pCamera;
        pCamera = new RecordingCamera(trace);
    }
    void tickContents(double t, double dt) override {
        seenContext = theJov->currentContext;
        trace.calls.push_back("contents tick");
        Context::tickContents(t, dt);
    }

    Trace& trace;
    Context* seenContext = nullptr;
};

class ContextTest : public TestEngine {
protected:
    void setFrameDelta(double delta) {
        jov()->timer.previousFrameStart = 100.0;
        jov()->timer.frameStart = 100.0 + delta;
    }
};

TEST_F(ContextTest, ClockClampsTheFrameDeltaThenScalesIt) {
    struct Case {
        double delta, maxFrameDuration, timeScale, dt;
    } cases[] = {
        {0.2, 0.05, 2.0, 0.1},      // clamped, then scaled
        {0.02, 0.05, 1.0, 0.02},    // within the bound
        {0.05, 0.05, 1.0, 0.05},    // at the bound
        {0.2, 0.05, 0.5, 0.025},    // a slow screen
        {0.04, 0.1, 3.0, 0.12},     // scaling is not bounded
        {-0.03, 0.05, 1.0, -0.03},  // no lower bound: the clock fell back
        {0.0, 0.05, 1.0, 0.0},      // the first frame after the pacer starts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta << " max " << c.maxFrameDuration << " scale " << c.timeScale);
        Context screen;
        jov()->maxFrameDuration = c.maxFrameDuration;
        screen.timeScale = c.timeScale;
        setFrameDelta(c.delta);
        // The arguments are ignored: the screen runs on its own clock.
        screen.tickContext(55.0, 9.0);
        EXPECT_NEAR(screen.dt, c.dt, 1e-12);
        EXPECT_NEAR(screen.time, c.dt, 1e-12);
        screen.tick(0.0, 0.0);
        EXPECT_NEAR(screen.time, 2 * c.dt, 1e-12);
    }
}

TEST_F(ContextTest, LifetimeFinishesTheScreenOnceTimeExceedsIt) {
    setFrameDelta(0.5);
    jov()->maxFrameDuration = 1.0;
    Context timed;
    timed.lifetime = 3.0;
    for (int i = 0; i < 6; ++i) {
        timed.tick(0.0, 0.0);
    }
    ASSERT_EQ(timed.time, 3.0);
    EXPECT_FALSE(timed.bFinished) << "equal to the lifetime is not past it";
    timed.tick(0.0, 0.0);
    EXPECT_TRUE(timed.bFinished);

    Context endless;
    for (int i = 0; i < 1000; ++i) {
        endless.tick(0.0, 0.0);
    }
    EXPECT_FALSE(endless.bFinished);
}

TEST_F(ContextTest, FollowsTheMouseInItsWorld) {
    ScriptedInput input;
    Context screen;
    input.mousePosition = V3(320, 240, 0);
    screen.tick(0.0, 0.0);
    EXPECT_FLOAT_EQ(screen.mouseWorld.x, 0);
    EXPECT_FLOAT_EQ(screen.mouseWorld.y, 0);
    EXPECT_FLOAT_EQ(screen.mouseWorld.z, 0);

    input.moveMouse(10, 0);
    screen.tick(0.0, 0.0);
    EXPECT_FLOAT_EQ(screen.mouseWorld.x, 10);
    EXPECT_FLOAT_EQ(screen.prevMouseWorld.x, 0);
    EXPECT_FLOAT_EQ(screen.mouseWorldMotion.x, 10);
    EXPECT_FLOAT_EQ(screen.mouseWorldMotion.y, 0);
    EXPECT_FLOAT_EQ(screen.mouseWorldMotion.z, 0);

    // A moved camera moves the world under the mouse.
    screen.pCamera->position = V3(100, 50, -320);
    screen.pCamera->target = V3(100, 50, 0);
    const V3* mouse = screen.updateMouseWorld();
    EXPECT_EQ(mouse, &screen.mouseWorld);
    EXPECT_FLOAT_EQ(mouse->x, 110);
    EXPECT_FLOAT_EQ(mouse->y, 50);
    EXPECT_FLOAT_EQ(screen.mouseWorldMotion.x, 100);

    // Without a camera the mouse fields keep their values.
    delete screen.pCamera;
    screen.pCamera = nullptr;
    input.moveMouse(40, 40);
    screen.tick(0.0, 0.0);
    EXPECT_FLOAT_EQ(screen.mouseWorld.x, 110);
    EXPECT_FLOAT_EQ(screen.mouseWorldMotion.x, 100);
}

TEST_F(ContextTest, TickRunsLayersCameraAndContentsInOrder) {
    Trace trace;
    jov()->maxFrameDuration = 1.0;
    setFrameDelta(0.25);
    RecordingContext screen(trace);
    Probe pre(trace, "pre");
    Probe post(trace, "post");
    screen.pPreLayer = &pre;
    screen.pPostLayer = &post;
    screen.add(new Probe(trace, "child"));

    screen.tick(0.0, 0.0);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"pre tick", "camera tick", "contents tick", "child tick",
                                                     "camera postTick", "post tick"}));
    // The pre layer runs on the previous tick's clock, the post layer on this one's.
    EXPECT_EQ(pre.lastT, 0.0);
    EXPECT_EQ(pre.lastDt, 0.0);
    EXPECT_EQ(post.lastT, 0.25);
    EXPECT_EQ(post.lastDt, 0.25);
    setFrameDelta(0.125);
    screen.tick(0.0, 0.0);
    EXPECT_EQ(pre.lastT, 0.25);
    EXPECT_EQ(pre.lastDt, 0.25);
    EXPECT_EQ(post.lastT, 0.375);
    EXPECT_EQ(post.lastDt, 0.125);
    auto* child = static_cast<Probe*>(screen.head);
    EXPECT_EQ(child->lastT, 0.375);
    EXPECT_EQ(child->lastDt, 0.125);

    trace.calls.clear();
    screen.renderContext();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"pre render", "child render", "post render"}));

    screen.pPreLayer = screen.pPostLayer = nullptr;
}

TEST_F(ContextTest, EveryScreenPutsBackTheCurrentScreen) {
    Trace trace;
    Context outside;
    jov()->currentContext = &outside;

    // Layers that are screens themselves, each with a probe inside.
    RecordingContext preScreen(trace);
    RecordingContext postScreen(trace);
    RecordingContext screen(trace);
    auto* preChild = new Probe(trace, "pre child");
    auto* child = new Probe(trace, "child");
    preScreen.add(preChild);
    screen.add(child);
    screen.pPreLayer = &preScreen;
    screen.pPostLayer = &postScreen;

    screen.tick(0.0, 0.0);
    EXPECT_EQ(preScreen.seenContext, &preScreen);
    EXPECT_EQ(preChild->seenContext, &preScreen);
    EXPECT_EQ(screen.seenContext, &screen);
    EXPECT_EQ(child->seenContext, &screen);
    EXPECT_EQ(postScreen.seenContext, &postScreen);
    EXPECT_EQ(jov()->currentContext, &outside);

    child->seenContext = preChild->seenContext = nullptr;
    screen.render();
    EXPECT_EQ(preChild->seenContext, &preScreen);
    EXPECT_EQ(child->seenContext, &screen);
    EXPECT_EQ(jov()->currentContext, &outside);

    screen.pPreLayer = screen.pPostLayer = nullptr;
    jov()->currentContext = nullptr;
}

TEST_F(ContextTest, DeletingAScreenTakesItsCameraAndChildrenNotItsLayers) {
    Trace trace;
    Probe pre(trace, "pre");
    Probe post(trace, "post");
    auto* screen = new RecordingContext(trace);
    screen->pPreLayer = &pre;
    screen->pPostLayer = &post;
    screen->add(new Probe(trace, "child"));
    delete screen;
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"camera deleted", "child deleted"}));
}

TEST_F(ContextTest, TransformsPointsBetweenScreens) {
    Context near;
    Context far;
    far.pCamera->position = V3(200, -100, -640);
    far.pCamera->target = V3(200, -100, 0);
    near.pCamera->tick(0.0, 0.0);
    far.pCamera->tick(0.0, 0.0);
    // A point of the far screen's world, seen in the near one at the same
    // place of the field of view.
    const V3 p = near.transformFromContext(&far, V3(260, -40, 0));
    EXPECT_FLOAT_EQ(p.x, 30);
    EXPECT_FLOAT_EQ(p.y, 30);
    EXPECT_FLOAT_EQ(p.z, 0);
}

TEST_F(ContextTest, DefaultsAndRegistration) {
    Context screen;
    EXPECT_TRUE(screen.bCloseOnEscape);
    EXPECT_TRUE(screen.bShowPointer);
    EXPECT_TRUE(screen.bFirstActivation);
    EXPECT_FALSE(screen.bFinished || screen.bDeleteWhenFinished || screen.bCloseOnKey || screen.bConfirmOnEscape ||
                 screen.bHideFps);
    EXPECT_EQ(screen.timeScale, 1.0);
    EXPECT_EQ(screen.clearColor.getWord(), 0u);
    ASSERT_NE(screen.pCamera, nullptr);
    EXPECT_EQ(screen.getRuntimeClass()->name, "Context");
    EXPECT_EQ(Context::staticRuntimeClass()->parent, JovBase::staticRuntimeClass());
    std::unique_ptr<BasicLink> made(static_cast<BasicLink*>(Context::staticRuntimeClass()->createObject()));
    EXPECT_TRUE(made->getRuntimeClass()->isKindOf(Context::staticRuntimeClass()));
}

}  // namespace
