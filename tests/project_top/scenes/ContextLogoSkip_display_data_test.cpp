// A fire key or a mouse button ends the intro story at any moment, the same
// way: the story leaves the stack and what lay below it is on top, with the
// menu music playing unless the story had cut it.
#include <gtest/gtest.h>

#include "IntroStory.h"
#include "KeyCodes.h"

namespace {

using introtest::IntroStory;

constexpr int FIRE_P1 = DIK_SPACE;

TEST_F(IntroStory, FireOrAClickSkipsItAndItEndsTheSameWay) {
    driver->step(stack, 1);
    ASSERT_EQ(stack->getTop(), logo);
    // Fire at 3 s: the main menu shows, its music still playing.
    runTo(stack, logo, 3.0);
    driver->keyDown(driver->frame(), FIRE_P1);
    driver->keyUp(driver->frame() + 1, FIRE_P1);
    driver->step(stack, 2);
    EXPECT_FALSE(onStack(stack, logo));
    EXPECT_TRUE(menuShows());
    EXPECT_EQ(jov()->audio->pMusic, menuMusic);

    // The stories below run on a stack of their own over a plain screen, so
    // that each starts afresh and shows what it leaves on top.
    ContextManager own;
    Context* below = new Context();
    below->bDeleteWhenFinished = true;
    own.pushContext(below);

    struct Case {
        double at;
        bool click;
        bool musicAfter;
    };
    // 67 s: the music was cut at 66.3 s and the story ends before restarting it.
    const Case cases[] = {{12.0, true, true}, {67.0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        jov()->audio->playMusic(menuMusic);
        auto* story = new ContextLogo();
        own.pushContext(story);
        runTo(&own, story, c.at);
        EXPECT_EQ(story->pHero != nullptr, c.at > ContextLogo::HERO_AT);
        const int next = driver->frame();
        if (c.click) {
            driver->mouseButtonDown(next, 0);
            driver->mouseButtonUp(next + 1, 0);
        } else {
            driver->keyDown(next, FIRE_P1);
            driver->keyUp(next + 1, FIRE_P1);
        }
        driver->step(&own, 2);
        EXPECT_FALSE(onStack(&own, story));
        EXPECT_EQ(own.getTop(), below);
        EXPECT_EQ(jov()->audio->pMusic != nullptr, c.musicAfter);
    }
}

}  // namespace
