// The intro story from its opening picture to its end: the pictures of its
// first seconds checked by pixels, then every event of its timeline.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CameraOffset.h"
#include "IntroStory.h"
#include "QroContext.h"
#include "RadialFader.h"
#include "Sprite.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace {

using introtest::FrameProbe;
using introtest::IntroStory;

// Draws what the test gives it on a cleared view, then reads it back.
class Stage : public QroContext {
public:
    Stage() { clearColor = JColor(0, 0, 0, 255); }
    void process() override { draw(); }
    std::function<void()> draw;
};

TEST_F(IntroStory, ShowsItsPicturesThenRunsItsTimelineToTheEnd) {
    CameraOffset& camera = CameraOffset::get();

    // The pictures: a closed fade, the opening picture, the title over it,
    // then only the clear colour.
    FrameProbe probe;
    probe.read = [this] { return readBack(); };
    stack->pPostLayer = &probe;
    auto frameAt = [&](double t) {
        runBefore(stack, logo, t);
        probe.armed = true;
        driver->step(stack, 1);
        return probe.grabbed;
    };
    const std::vector<uint32_t> closed = frameAt(0.04);
    ASSERT_EQ(stack->getTop(), logo) << "the story is on top once the start-up screens are gone";
    EXPECT_EQ(camera.x, 640.0);
    EXPECT_EQ(camera.y, 0.0);
    EXPECT_EQ(stack->pRadialFader->target, 0.0f);
    const std::vector<uint32_t> picture = frameAt(2.2);
    EXPECT_EQ(stack->pRadialFader->level, 0.0f);
    const std::vector<uint32_t> title = frameAt(6.0);
    const std::vector<uint32_t> blank = frameAt(10.6);
    stack->pPostLayer = nullptr;

    std::vector<uint32_t> expected;
    Stage reference;
    reference.draw = [&] {
        root->bmp_logo->draw(0, 0);
        expected = readBack();
    };
    driver->step(&reference, 1);

    EXPECT_EQ(pixelAt(closed, 320, 240), 0u) << "the fade covers the view";
    EXPECT_NE(pixelAt(expected, 320, 240), 0u);
    EXPECT_TRUE(picture == expected) << "the opening picture fills the view from its top-left corner";

    // The title sits centred 120 pixels above the middle, the notice at the
    // bottom right; below the title the picture stays as it was.
    int titleChanged = 0, noticeChanged = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (pixelAt(title, x, y) == pixelAt(expected, x, y)) continue;
            if (y > 60 && y < 180 && x > 120 && x < 520) ++titleChanged;
            if (y >= 455 && x >= 300) ++noticeChanged;
        }
    }
    EXPECT_GT(titleChanged, 500);
    EXPECT_GT(noticeChanged, 50);
    for (int y = 300; y < 440; ++y) {
        for (int x = 0; x < 640; x += 7) ASSERT_EQ(pixelAt(title, x, y), pixelAt(expected, x, y)) << x << ", " << y;
    }
    const uint32_t clear = pixelAt(blank, 0, 0);
    for (int y = 0; y < 480; y += 3) {
        for (int x = 0; x < 640; x += 3) ASSERT_EQ(pixelAt(blank, x, y), clear) << x << ", " << y;
    }

    // The solar system, all of it left of the view.
    runBefore(stack, logo, ContextLogo::SYSTEM_AT);
    EXPECT_EQ(logo->getCount(), 0);
    runPast(stack, logo, ContextLogo::SYSTEM_AT);
    EXPECT_EQ(logo->getCount(), 1 + 11 + 4) << "the stars, the eleven bodies and four lines";
    runBefore(stack, logo, ContextLogo::PAN_AT);
    EXPECT_EQ(camera.x, 640.0) << "no pan before 13 s";
    runPast(stack, logo, ContextLogo::PAN_AT);
    EXPECT_TRUE(camera.x == 639.0 || camera.x == 638.0) << camera.x;

    runBefore(stack, logo, ContextLogo::REJOIN_AT);
    EXPECT_EQ(logo->getCount(), 16);
    runPast(stack, logo, ContextLogo::REJOIN_AT);
    EXPECT_EQ(logo->getCount(), 16 + 5);

    // The chase.
    runBefore(stack, logo, ContextLogo::HERO_AT);
    EXPECT_EQ(camera.x, -446.0) << "the pan stops with Earth in the middle";
    EXPECT_EQ(logo->pHero, nullptr);
    runPast(stack, logo, ContextLogo::HERO_AT);
    ASSERT_NE(logo->pHero, nullptr);
    ASSERT_NE(logo->pChicken, nullptr);
    EXPECT_EQ(logo->pChicken->pFrames, root->bmp_chickenIntro40Left);
    EXPECT_EQ(logo->pHero->pSurface, root->bmp_fighterSideView->getSurf(0));
    // Entered right of the view; one or two steps made.
    EXPECT_TRUE(logo->pHero->x == -446.0 + 960 - 5 || logo->pHero->x == -446.0 + 960 - 10) << logo->pHero->x;

    runBefore(stack, logo, ContextLogo::SHOT_AT);
    EXPECT_EQ(logo->pShot, nullptr);
    runPast(stack, logo, ContextLogo::SHOT_AT);
    ASSERT_NE(logo->pShot, nullptr);
    EXPECT_EQ(logo->pShot->pSurface, root->bmp_crystal->getSurf(24));
    EXPECT_FALSE(logo->pChicken->bHit);
    // The shot overtakes the chicken within about a second.
    runTo(stack, logo, ContextLogo::SHOT_AT + 1.0);
    EXPECT_EQ(logo->pShot, nullptr);
    EXPECT_TRUE(logo->pChicken->bHit);
    EXPECT_EQ(logo->pChicken->speed, -6.0);

    runBefore(stack, logo, ContextLogo::SWARM_AT);
    EXPECT_EQ(chickens(logo), 1);
    runPast(stack, logo, ContextLogo::SWARM_AT);
    EXPECT_EQ(chickens(logo), 1 + ContextLogo::SWARM_SIZE);
    for (BasicLink* n = logo->head; n != nullptr; n = n->next) {
        auto* c = dynamic_cast<ChickenIntro*>(static_cast<JovBase*>(n));
        if (c != nullptr && c != logo->pChicken) {
            EXPECT_LT(c->x - camera.x, 0.0) << "the swarm starts left of the view";
        }
    }

    // The turn: the music cut, then the menu music back.
    runBefore(stack, logo, ContextLogo::TURN_AT);
    EXPECT_EQ(jov()->audio->pMusic, menuMusic);
    runPast(stack, logo, ContextLogo::TURN_AT);
    EXPECT_EQ(jov()->audio->pMusic, nullptr) << "the record scratch cuts the music";
    EXPECT_EQ(logo->pHero->pSurface, root->bmp_fighterSideView->getSurf(1));
    EXPECT_EQ(logo->pHero->x, camera.x - 540 + 10) << "turned about left of the view, one step made";
    const int before = logo->getCount();
    driver->step(stack, 1);
    EXPECT_EQ(logo->getCount(), before + 1) << "a smoke puff a frame";
    runBefore(stack, logo, ContextLogo::MUSIC_AT);
    EXPECT_EQ(jov()->audio->pMusic, nullptr);
    runPast(stack, logo, ContextLogo::MUSIC_AT);
    EXPECT_EQ(jov()->audio->pMusic, menuMusic);

    runBefore(stack, logo, ContextLogo::END_AT);
    EXPECT_FALSE(logo->bFinished);
    runPast(stack, logo, ContextLogo::END_AT);
    EXPECT_TRUE(logo->bFinished);
    driver->step(stack, 1);
    EXPECT_FALSE(onStack(stack, logo)) << "popped and deleted";
    EXPECT_TRUE(menuShows()) << "the main menu follows";
    EXPECT_EQ(jov()->audio->pMusic, menuMusic) << "the menu keeps its music";
}

}  // namespace
