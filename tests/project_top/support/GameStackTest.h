#pragma once
// Window tests of a game on the real screen stack: the menu engine's shell
// and fonts under the game's application root, every picture a game draws,
// the warp map's and the selection scene's backdrop. Whatever is left on the stack goes with the test.
//
// Header only, like MenuEngine.h.
#include <memory>

#include "ContextManager.h"
#include "MenuEngine.h"
#include "MyGlobal.h"
#include "PlayDisplaySupport.h"

// Over MenuEngine: the game's root over the shell's stack and fonts, every game picture, the scenes' backdrops.
class GameStackTest : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        app = new MyGlobal();
        app->fontSmall = root->fontSmall;
        app->fontMedium = root->fontMedium;
        app->fontLarge = root->fontLarge;
        app->contextManager = stack;
        // The scenes would look up their music, which this shell has not.
        app->config.bInGameMusic = false;
        pGlobal = app;
        pictures = std::make_unique<playdisplay::Pictures>(app);
        pictures->fill();
        app->bmp_planets = pictures->chain("planets", 11, 16, grey);
        app->bmp_fighterSideView = pictures->chain("side", 2, 16, grey);
        app->bmp_burgerJoint = pictures->chain("burger", 1, 16, grey);
    }
    void TearDown() override {
        if (app == nullptr) {
            MenuEngine::TearDown();
            return;
        }
        clearStack();
        app->contextManager = nullptr;
        app->fontSmall = app->fontMedium = app->fontLarge = nullptr;
        delete app;
        app = nullptr;
        pGlobal = root;
        pictures.reset();
        MenuEngine::TearDown();
    }

    // Deletes every screen on the stack, top first, as if none had run.
    void clearStack() {
        while (Context* top = stack->getTop()) {
            stack->remove(top);
            delete top;
        }
        stack->pActiveContext = stack->pTopContext = nullptr;
    }

    static uint32_t grey(int) { return playdisplay::rgba(90, 90, 90); }

    MyGlobal* app = nullptr;
    std::unique_ptr<playdisplay::Pictures> pictures;
};
