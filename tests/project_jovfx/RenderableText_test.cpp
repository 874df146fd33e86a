// The timing of renderable texts and timed renderables: delay, fade in,
// hold, fade out and removal through the owner's walk.
#include "RenderableText.h"

#include <gtest/gtest.h>

#include <vector>

#include "FontQuad.h"
#include "RenderableTimed.h"
#include "TestEngine.h"

namespace {

using TimedText = TestEngine;

// Ticks the object directly, with no owner walking over it, so an object that has finished is
// still there to read. The alpha is taken after each tick.
std::vector<int> alphasOverTicks(Renderable& r, double dt, int ticks) {
    std::vector<int> alphas;
    for (int i = 0; i < ticks; ++i) {
        r.tick(0.0, dt);
        alphas.push_back(r.color.alpha);
    }
    return alphas;
}

TEST_F(TimedText, DefaultsShowAtOnceWithTheColoursAlpha) {
    FontQuad font;
    RenderableText text(10, 20, 0, "Hello", &font, JColor(1, 2, 3, 77));
    EXPECT_FLOAT_EQ(text.position.x, 10.0f);
    EXPECT_FLOAT_EQ(text.position.y, 20.0f);
    EXPECT_EQ(text.alignment, 5);
    EXPECT_TRUE(text.bShadow);
    EXPECT_DOUBLE_EQ(text.duration, 999999.0);
    // With no fades the constructor's alpha is left as it is, not raised to 255.
    EXPECT_EQ(alphasOverTicks(text, 0.5, 3), (std::vector<int>{77, 77, 77}));
    EXPECT_DOUBLE_EQ(text.elapsed, 1.5);
    EXPECT_FALSE(text.bDeletePending);
}

TEST_F(TimedText, FadesInHoldsFadesOutAndIsRemovedByItsOwner) {
    FontQuad font;
    JovBase owner;
    // The initial alpha of 0 does not scale the fades: they are computed from the time and peak at
    // 255. The first step of 0.25 s gives 0.25 * 255 = 63.75, truncated to 63.
    auto* text = new RenderableText(0, 0, 0, "Bye", &font, JColor(255, 255, 255, 0));
    owner.add(text);
    text->fadeIn = 1.0;
    text->fadeOut = 1.0;
    text->duration = 3.0;
    // In, held, out (elapsed 2.25, 2.5, 2.75, 3.0).
    EXPECT_EQ(alphasOverTicks(*text, 0.25, 12),
              (std::vector<int>{63, 127, 191, 255, 255, 255, 255, 255, 191, 127, 63, 0}));
    EXPECT_DOUBLE_EQ(text->elapsed, 3.0);
    // Reaching the duration exactly only makes the text invisible; the mark for deletion comes
    // with the next tick.
    EXPECT_FALSE(text->bDeletePending);
    jov()->statRenderables = 0;
    text->render();  // over: nothing drawn
    EXPECT_EQ(jov()->statRenderables, 0);
    owner.tick(0.0, 0.25);  // marks itself; the walk deletes it
    // Either this walk has already removed the text or it is still in the list, marked, so the
    // test no longer touches its own pointer from here on.
    EXPECT_TRUE(owner.head == nullptr || owner.head->bDeletePending);
    owner.tick(0.0, 0.25);
    EXPECT_EQ(owner.getCount(), 0);
}

TEST_F(TimedText, DelayCountsDownFirstAndItsLastTickCountsWhole) {
    FontQuad font;
    RenderableText text(0, 0, 0, "Wait", &font, JColor(255, 255, 255, 255));
    text.setText("Wait", 2.0, 0.5);
    text.tick(0.0, 0.3);
    EXPECT_NEAR(text.delay, 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(text.elapsed, 0.0);
    text.tick(0.0, 0.3);
    EXPECT_NEAR(text.delay, -0.1, 1e-12);
    // Only 0.1 s of the second step lies past the delay, yet all 0.3 s count as elapsed.
    EXPECT_DOUBLE_EQ(text.elapsed, 0.3);

    // Ends at half its fade-out: 1.5 s of 2 with a one-second fade.
    text.fadeOut = 1.0;
    text.elapsed = 1.2;
    text.tick(0.0, 0.3);
    EXPECT_EQ(text.color.alpha, 127);
}

TEST_F(TimedText, StartFadeOutShortensTheDuration) {
    FontQuad font;
    RenderableText text(0, 0, 0, "", &font, JColor(255, 255, 255, 255));
    text.delay = 4.0;
    text.startFadeOut();  // empty text: nothing changes
    EXPECT_DOUBLE_EQ(text.delay, 4.0);
    EXPECT_DOUBLE_EQ(text.duration, 999999.0);

    text.setText("Now", 10.0, 1.0);
    text.elapsed = 3.0;
    text.startFadeOut();  // no fade-out: ends at once
    EXPECT_DOUBLE_EQ(text.duration, 3.0);
    EXPECT_DOUBLE_EQ(text.delay, 0.0);
    // The duration goes back to 10 first, since the 3 left by the call above is also the value
    // expected next, 1 + 2.
    text.setText("Now", 10.0, 0.0);
    text.fadeOut = 2.0;
    text.elapsed = 1.0;
    text.startFadeOut();
    EXPECT_DOUBLE_EQ(text.duration, 3.0);
    text.bDeleteWhenDone = false;
    // Four steps from 1 s run well past the duration of 3. Stopping right at the end would prove
    // nothing, as the mark comes a tick later.
    alphasOverTicks(text, 1.0, 4);
    EXPECT_FALSE(text.bDeletePending);  // kept, invisible
}

TEST_F(TimedText, TimedRenderableClampsTheFadeAndForcesFullAlphaWithoutOne) {
    RenderableTimed plain;
    plain.color.alpha = 10;
    EXPECT_EQ(alphasOverTicks(plain, 0.1, 2), (std::vector<int>{255, 255}));

    JovBase owner;
    auto* timed = new RenderableTimed();
    owner.add(timed);
    timed->duration = 1.0;
    // At 0.8 s, 0.2 s of the 0.5 s fade is left: 0.4 * 255 = 102. At 1.2 s the same sum would be
    // negative, hence the clamp.
    timed->fadeOut = 0.5;
    // elapsed 0.4 (held), 0.8 (fading), 1.2 (past the end: clamped to 0)
    EXPECT_EQ(alphasOverTicks(*timed, 0.4, 3), (std::vector<int>{255, 102, 0}));
    EXPECT_NEAR(timed->elapsed, 1.2, 1e-9);  // not clamped
    EXPECT_FALSE(timed->bDeletePending);
    owner.tick(0.0, 0.4);
    owner.tick(0.0, 0.4);
    EXPECT_EQ(owner.getCount(), 0);

    RenderableTimed waiting;
    waiting.delay = 1.0;
    waiting.fadeIn = 1.0;
    EXPECT_EQ(alphasOverTicks(waiting, 0.5, 1), (std::vector<int>{255}));  // untouched while waiting
    jov()->statRenderables = 0;
    waiting.render();
    EXPECT_EQ(jov()->statRenderables, 0);
    waiting.tick(0.0, 0.75);  // delay -0.25; elapsed 0.75
    EXPECT_EQ(waiting.color.alpha, 191);
    // The counter has stayed at 0 since the reset, so the 1 below comes from this render alone.
    waiting.render();
    EXPECT_EQ(jov()->statRenderables, 1);
}

}  // namespace
