#pragma once
// The intro story over the generated archive, pushed by the start-up as the
// real program does and driven frame by frame on the virtual clock. The
// start-up's class registry is built once per process, so each program that
// uses this fixture holds a single test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

#include "ChickenIntro.h"
#include "ContextLogo.h"
#include "ContextManager.h"
#include "ContextNewUser.h"
#include "EventManager.h"
#include "FileManager.h"
#include "GameDriver.h"
#include "GraphicsEngine.h"
#include "JovAudio.h"
#include "Language.h"
#include "MyContextMain.h"
#include "MyGlobal.h"
#include "ResourceManager.h"
#include "SoundStream.h"

namespace introtest {

inline int countOf(JovBase* parent, const std::function<bool(BasicLink*)>& match) {
    int n = 0;
    for (BasicLink* node = parent->head; node != nullptr; node = node->next) n += match(node) ? 1 : 0;
    return n;
}

// The last thing the stack draws: reads the frame back before it is shown.
class FrameProbe : public JovBase {
public:
    void render() override {
        if (armed) grabbed = read();
        armed = false;
    }
    std::function<std::vector<uint32_t>()> read;
    std::vector<uint32_t> grabbed;
    bool armed = false;
};

// Over GraphicsEngine: the generated archive, a muted audio device, the start-up loaded up to the intro story.
class IntroStory : public GraphicsEngine {
protected:
    void SetUp() override {
        GraphicsEngine::SetUp();
        jov()->fileManager->bUseWad = true;
        ASSERT_EQ(symlink(JOV_DATA_DIR "/Dodazed.dat", "Dodazed.dat"), 0);
        jov()->resourceManager = new ResourceManager();
        jov()->eventManager = new EventManager();
        jov()->language = new Language();
        // A muted device still keeps track of the current music.
        jov()->config->setBool("JovAudio", "bMute", true);
        jov()->audio = new JovAudio();
        driver = std::make_unique<testsupport::GameDriver>(7);
        root = new MyGlobal();
        pGlobal = root;
        root->initPreLoader();
        stack = root->contextManager;
        Context* loader = stack->getTop();
        for (int i = 0; i < 1000 && !loader->bFinished; ++i) loader->tickContents(0.0, 0.04);
        ASSERT_TRUE(loader->bFinished);
        menuMusic = static_cast<SoundStream*>(jov()->resourceManager->find("musicMenu", true));
        ASSERT_EQ(jov()->audio->pMusic, menuMusic) << "the loader started the menu music";

        // The start-up pushed the main menu and the story over it right above
        // the loader; the screens pushed after them come first, and are
        // skipped here.
        menu = dynamic_cast<MyContextMain*>(static_cast<BasicLink*>(loader->next));
        ASSERT_NE(menu, nullptr);
        logo = dynamic_cast<ContextLogo*>(static_cast<BasicLink*>(menu->next));
        ASSERT_NE(logo, nullptr);
        for (BasicLink* node = logo->next; node != nullptr; node = node->next) {
            dynamic_cast<Context*>(static_cast<JovBase*>(node))->bFinished = true;
        }
    }
    void TearDown() override {
        delete root;
        pGlobal = nullptr;
        driver.reset();
        delete jov()->audio;
        delete jov()->language;
        delete jov()->eventManager;
        delete jov()->resourceManager;
        jov()->audio = nullptr;
        jov()->language = nullptr;
        jov()->eventManager = nullptr;
        jov()->resourceManager = nullptr;
        GraphicsEngine::TearDown();
    }

    static bool onStack(ContextManager* on, Context* screen) {
        for (BasicLink* node = on->head; node != nullptr; node = node->next) {
            if (node == screen) return true;
        }
        return false;
    }
    // Runs the stack until the story's time reaches t (it must still run).
    void runTo(ContextManager* on, ContextLogo* story, double t) {
        while (onStack(on, story) && story->time < t - 1e-9) driver->step(on, 1);
        ASSERT_TRUE(onStack(on, story));
    }
    // Runs the stack to within one to two frames before t: the event at t
    // has not run yet. The screen's time adds up steps of 0.04 s, so a time
    // on a frame boundary may be passed in either of two frames.
    void runBefore(ContextManager* on, ContextLogo* story, double t) { runTo(on, story, t - 0.06); }
    // Runs the stack past t by a half to one and a half frames: the event at t has run.
    void runPast(ContextManager* on, ContextLogo* story, double t) { runTo(on, story, t + 0.02); }
    // The main menu is the screen shown: on top, or under the new-profile
    // screen that it opens itself at a first start.
    bool menuShows() const {
        Context* top = stack->getTop();
        return onStack(stack, menu) && !menu->bFinished &&
               (top == menu || (dynamic_cast<ContextNewUser*>(top) != nullptr && menu->next == top));
    }
    static int chickens(ContextLogo* story) {
        return countOf(story, [](BasicLink* n) { return dynamic_cast<ChickenIntro*>(static_cast<JovBase*>(n)); });
    }

    std::unique_ptr<testsupport::GameDriver> driver;
    MyGlobal* root = nullptr;
    ContextManager* stack = nullptr;
    MyContextMain* menu = nullptr;
    ContextLogo* logo = nullptr;
    SoundStream* menuMusic = nullptr;
};

}  // namespace introtest
