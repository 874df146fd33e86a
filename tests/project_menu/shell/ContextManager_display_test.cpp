// The screen stack on test screens that record what the stack does to them:
// pop, deactivate, activate and fade order, the delete rule, the done flag,
// and the Escape and close-on-key rules. The Escape confirmation is tested
// with the dialog it asks through.
#include "ContextManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyCodes.h"
#include "RadialFader.h"
#include "ShellEngine.h"

namespace {

// Records every call of the stack as "name:call".
class Probe : public Context {
public:
    // Keeps a reference to the caller's list, and the destructor writes to it too, so the list has
    // to outlive the probe.
    Probe(std::vector<std::string>& events, std::string name) : events(events), name(std::move(name)) {}
    ~Probe() override { events.push_back(name + ":deleted"); }

    void onActivate(bool bFirst) override {
        events.push_back(name + (bFirst ? ":activate(first)" : ":activate"));
        if (fadeIn != nullptr) {
            // Sets the fader fully to 1 and then sends it towards 0, as a screen that fades in on
            // activation would.
            fadeIn->level = fadeIn->target = 1.0f;
            fadeIn->target = 0.0f;
        }
    }
    void onDeactivate(bool bFinal) override { events.push_back(name + (bFinal ? ":removed" : ":covered")); }
    // Notes the call before passing it on, so the tick appears ahead of whatever the base class
    // does in it.
    void tickContents(double t, double dtStep) override {
        events.push_back(name + ":tick");
        Context::tickContents(t, dtStep);
    }

    std::vector<std::string>& events;
    std::string name;
    RadialFader* fadeIn = nullptr;
};

}  // namespace

// Runs a real ContextManager without the engine's own frame loop: the tests push probes, call tick
// and compare the recorded calls. The list holds one tick at a time.
class ScreenStack : public ShellEngine {
protected:
    void SetUp() override {
        ShellEngine::SetUp();
        stack = new ContextManager();
        root->contextManager = stack;
    }
    // The stack leaves the screens still on it to their owners: here, the test.
    void TearDown() override {
        if (root->contextManager != nullptr) {
            // Each screen is unlinked before it is deleted, so the next getTop never meets a
            // deleted one.
            while (Context* top = stack->getTop()) {
                stack->remove(top);
                delete top;
            }
        }
        ShellEngine::TearDown();
    }

    Probe* push(const std::string& name, bool deleteWhenFinished = true) {
        Probe* probe = new Probe(events, name);
        probe->bDeleteWhenFinished = deleteWhenFinished;
        stack->pushContext(probe);
        return probe;
    }
    // One frame of the stack's own logic, 40 ms long; afterwards this
    // frame's keys are the previous ones.
    void tick() {
        // Clears the list first, so that each comparison sees this tick's calls alone. The timer
        // moves by the same 0.04 seconds that the stack is given.
        events.clear();
        jov()->timer.previousFrameStart = jov()->timer.frameStart;
        jov()->timer.frameStart += 0.04;
        stack->tickContents(0.0, 0.04);
        nextFrame();
    }

    ContextManager* stack = nullptr;
    std::vector<std::string> events;
};

TEST_F(ScreenStack, OnlyTheTopIsActivatedAndTicked) {
    push("a");
    push("b");
    EXPECT_TRUE(events.empty()) << "a push does nothing until the next tick";
    tick();
    // Screen a was covered before any tick, so it gets no call at all, neither an activation nor a
    // deactivation.
    EXPECT_EQ(events, (std::vector<std::string>{"b:activate(first)", "b:tick"}));
    tick();
    EXPECT_EQ(events, (std::vector<std::string>{"b:tick"}));
    EXPECT_EQ(stack->getTop()->bFirstActivation, false);
}

TEST_F(ScreenStack, FinishedScreensArePoppedTogetherAndTheOneBelowComesBack) {
    Probe* a = push("a");
    tick();
    Probe* b = push("b", false);
    push("c");
    push("d");
    tick();
    // Just the change of top between two ticks counts: a was on top before and d is now, while b
    // and c surface in neither.
    EXPECT_EQ(events, (std::vector<std::string>{"a:covered", "d:activate(first)", "d:tick"}));

    // c was finished before it ever surfaced: it is removed without activation.
    b->bFinished = true;
    // The tail of the list is the top of the stack: these two lines finish d and then c.
    static_cast<Context*>(stack->tail)->bFinished = true;
    static_cast<Context*>(stack->tail->prev)->bFinished = true;
    tick();
    // Popping runs from the top down, and each screen is removed before it is deleted. The first
    // live screen is then activated without the first-time flag and ticked in the same call.
    EXPECT_EQ(events, (std::vector<std::string>{"d:removed", "d:deleted", "c:removed", "c:deleted", "b:removed",
                                                "a:activate", "a:tick"}));
    EXPECT_EQ(stack->getTop(), a);
    EXPECT_EQ(stack->getCount(), 1);
    delete b;  // without delete-when-finished the stack forgets it
}

TEST_F(ScreenStack, AScreenPushedAndFinishedBetweenTicksReactivatesTheOldTop) {
    push("a");
    tick();
    Probe* b = push("b");
    b->bFinished = true;
    stack->pRadialFader->target = 1.0f;
    tick();
    // Screen a is activated again although it was never told it was covered, because the pop went
    // through a screen above it. The activation also sends the fade target back to 0.
    EXPECT_EQ(events, (std::vector<std::string>{"b:removed", "b:deleted", "a:activate", "a:tick"}));
    EXPECT_EQ(stack->pRadialFader->target, 0.0f);
}

TEST_F(ScreenStack, ANewTopClearsTheFadeAfterItsOwnActivation) {
    Probe* a = push("a");
    a->fadeIn = stack->pRadialFader;
    tick();
    // The fader moves 0.5 a second, so one step of 0.04 seconds takes 0.02 off and leaves 0.98.
    // Had the stack reset the level after the activation, the fade-in would be lost.
    EXPECT_FLOAT_EQ(stack->pRadialFader->level, 1.0f - 0.5f * 0.04f)
        << "the screen's own fade-in stands and clears at the fader's rate in the same frame";
    EXPECT_EQ(stack->pRadialFader->target, 0.0f);
}

TEST_F(ScreenStack, TheLastScreenFinishingEndsTheProgram) {
    Probe* a = push("a");
    tick();
    a->bFinished = true;
    tick();
    EXPECT_EQ(events, (std::vector<std::string>{"a:removed", "a:deleted"}));
    EXPECT_TRUE(stack->bDone);
    EXPECT_EQ(stack->getTop(), nullptr);
}

TEST_F(ScreenStack, AtShutdownTheStackDeletesOnlyTheScreensItWouldHaveDeleted) {
    Probe* a = push("a", false);
    push("b");
    tick();
    // Drops the calls of the tick, so that what remains comes from the destructor.
    events.clear();
    delete stack;
    // TearDown tests this pointer and not the fixture's own, so clearing it keeps the deleted
    // stack from being used again.
    root->contextManager = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"b:deleted"})) << "no deactivation at shutdown";
    // The surviving screen is unlinked from the dead stack, so the test can delete it by itself.
    EXPECT_EQ(a->owner, nullptr);
    delete a;
}

TEST_F(ScreenStack, EscapeClosesTheTopOnceAndOnlyWhereAllowed) {
    Probe* a = push("a");
    Probe* b = push("b");
    b->bCloseOnEscape = false;
    tick();
    setKey(DIK_ESCAPE, true);
    tick();
    EXPECT_FALSE(b->bFinished) << "close-on-Escape off";

    b->bCloseOnEscape = true;
    // Escape has been down since before the rule was switched on. Closing needs the change from up
    // to down, which the release and new press below supply.
    tick();
    EXPECT_FALSE(b->bFinished) << "a key held since the last frame is not pressed again";

    setKey(DIK_ESCAPE, false);
    tick();
    setKey(DIK_ESCAPE, true);
    tick();
    EXPECT_TRUE(b->bFinished);
    // Escape is still held while b is popped and a surfaces, so a sees no new press.
    tick();
    EXPECT_EQ(stack->getTop(), a);
    EXPECT_FALSE(a->bFinished) << "the Escape that closed b does not also close a";
}

TEST_F(ScreenStack, CloseOnKeyTakesEitherFireKeyOrAClickAndNothingElse) {
    struct Case {
        const char* what;
        int key;
        bool click;
        bool closes;
    };
    // A key of 0 stands for no key. The last row shows that not every key closes the screen.
    const Case cases[] = {{"player 1 fire", DIK_SPACE, false, true},
                          {"player 2 fire", DIK_LSHIFT, false, true},
                          {"mouse button", 0, true, true},
                          {"another key", DIK_A, false, false}};
    for (const Case& c : cases) {
        Probe* a = push(c.what);
        a->bCloseOnKey = true;
        // The screen surfaces before the input changes, so the key or button counts as newly
        // pressed while it is on top.
        tick();
        if (c.key != 0) setKey(c.key, true);
        if (c.click) jov()->input->mouseButtons[2] = 1;
        tick();
        EXPECT_EQ(a->bFinished, c.closes) << c.what;
        if (c.key != 0) setKey(c.key, false);
        jov()->input->mouseButtons[2] = 0;
        // Finishes the screen that the last row leaves open; for the others it changes nothing.
        // The tick pops and deletes it, so the next case starts on an empty stack.
        a->bFinished = true;
        tick();
    }
}

TEST_F(ScreenStack, AFireKeyAlreadyDownWhenTheScreenSurfacesDoesNotCloseIt) {
    push("a");
    tick();
    setKey(DIK_SPACE, true);
    tick();
    Probe* b = push("b");
    b->bCloseOnKey = true;
    // The first tick lets b surface and the second runs it with the fire key still held, so
    // neither may take the old press for a new one.
    tick();
    tick();
    EXPECT_FALSE(b->bFinished);
}

TEST_F(ScreenStack, ThePointerFollowsTheTopScreensWish) {
    Probe* a = push("a");
    a->bShowPointer = false;
    tick();
    // The stack passes the wish of the top screen to the input in its tick, so it is read after
    // the tick and not after the push.
    EXPECT_FALSE(jov()->input->bPointerScreen);
    push("b");
    tick();
    EXPECT_TRUE(jov()->input->bPointerScreen);
}

TEST_F(ScreenStack, ThePointerIsDrawnOverTheTopOnlyWhenItShowsOne) {
    Probe* a = push("a");
    // On a white screen, a pixel in the middle that is not white has to come from the pointer.
    a->clearColor = JColor(255, 255, 255, 255);
    jov()->input->mousePosition = V3(320.0f, 240.0f, 0.0f);  // the middle of the view
    tick();
    stack->renderContext();
    EXPECT_EQ(pixelAt(readBack(), 320, 240), 0x280000u) << "the pointer's released frame";

    a->bShowPointer = false;
    // The changed wish takes effect with the next tick, so one has to run before drawing again.
    tick();
    stack->renderContext();
    EXPECT_EQ(pixelAt(readBack(), 320, 240), 0xFFFFFFu);
}
