#pragma once
// Game scenes over the generated data set on the real screen stack, above
// the main menu: each opens from a closed fader, is drawn at a moment of its
// own (the frame kept as a picture in the folder PLUMORA_TEST_SCREENSHOTS
// names, for a person to look at), and is then closed the way a player
// closes it. Built on the intro story's start-up, so each program holds a
// single test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "IntroStory.h"
#include "QroContext.h"
#include "RadialFader.h"

namespace scenescreens {

// Over IntroStory: the story closed, the main menu on top, and a probe that grabs the drawn frame.
class SceneScreens : public introtest::IntroStory {
protected:
    enum Closer { FIRE_PLAYER1, FIRE_PLAYER2, MOUSE_LEFT, MOUSE_RIGHT };

    struct Shot {
        const char* name;
        std::function<QroContext*()> make;
        double at;
    };

    void SetUp() override {
        IntroStory::SetUp();
        // The screens under test go on top of the main menu (or the
        // new-profile screen it opens at a first start).
        logo->bFinished = true;
        driver->step(stack, 2);
        ASSERT_TRUE(menuShows());
        below = stack->getTop();
        probe.read = [this] { return readBack(); };
        stack->pPostLayer = &probe;
    }
    void TearDown() override {
        stack->pPostLayer = nullptr;
        IntroStory::TearDown();
    }

    // Runs the screen on top of the stack until its own time reaches t and
    // grabs the frame drawn then.
    std::vector<uint32_t> frameAt(QroContext* screen, double t) {
        while (onStack(stack, screen) && screen->time < t - 0.02) driver->step(stack, 1);
        EXPECT_TRUE(onStack(stack, screen));
        probe.armed = true;
        driver->step(stack, 1);
        return probe.grabbed;
    }
    // Distinct colours in the view, counted up to 65: a scene shows many.
    int colours(const std::vector<uint32_t>& frame) const {
        std::vector<uint32_t> seen;
        for (int y = 0; y < 480; y += 4) {
            for (int x = 0; x < 640; x += 4) {
                const uint32_t p = pixelAt(frame, x, y);
                if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
                if (seen.size() > 64) return int(seen.size());
            }
        }
        return int(seen.size());
    }
    // The press goes down before the next frame; the stack closes the top
    // in that frame and pops it in the one after.
    void close(QroContext* screen, Closer how) {
        const int next = driver->frame();
        const int fire[] = {root->config.keyCodes[Config::keyIndex(0, Config::ACTION_FIRE)],
                            root->config.keyCodes[Config::keyIndex(1, Config::ACTION_FIRE)]};
        switch (how) {
            case FIRE_PLAYER1:
            case FIRE_PLAYER2: driver->holdKey(next, 1, fire[how]); break;
            case MOUSE_LEFT:
            case MOUSE_RIGHT:
                driver->mouseButtonDown(next, how - MOUSE_LEFT);
                driver->mouseButtonUp(next + 1, how - MOUSE_LEFT);
                break;
        }
        driver->step(stack, 2);
        EXPECT_FALSE(onStack(stack, screen)) << "closed by the press";
        EXPECT_EQ(stack->getTop(), below);
    }
    // Each screen in turn: drawn at its moment, kept, closed by the next way.
    void shootAndClose(const std::vector<Shot>& shots) {
        int closer = 0;
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            QroContext* screen = shot.make();
            ASSERT_EQ(stack->pRadialFader->level, 0.0f);
            stack->pushContext(screen);
            driver->step(stack, 1);
            EXPECT_GT(stack->pRadialFader->level, 0.9f) << "the scene opens from fully closed";
            const std::vector<uint32_t> frame = frameAt(screen, shot.at);
            keepForPerson(frame, shot.name);
            EXPECT_GT(colours(frame), 16) << "a picture, not a blank view";
            close(screen, Closer(closer++ % 4));
        }
    }

    introtest::FrameProbe probe;
    Context* below = nullptr;
};

}  // namespace scenescreens
