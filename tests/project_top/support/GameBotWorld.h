#pragma once
// A whole game as the program runs it, for the bot: the application root of
// the game with a screen stack, English texts, empty fonts and the region
// catalogue (GameBotCatalogue.h). Frames run through the stack on the deterministic game driver,
// without drawing: a window is open only while the stack's pointer makes
// its texture, then the graphics device goes, as in the bare engine of the
// game's other tests. (Drawing is what the display tests check; here it
// would cost most of each frame.)
//
// Header only, like GraphicsEngine.h; it builds in the game's tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContextManager.h"
#include "EventManager.h"
#include "FontQuad.h"
#include "GameBotCatalogue.h"
#include "GameController.h"
#include "GameDriver.h"
#include "GraphicsEngine.h"
#include "Language.h"
#include "Loader.h"
#include "MyGlobal.h"
#include "OggTestData.h"
#include "ResourceManager.h"
#include "Sound.h"
#include "SoundStream.h"
#include "TestSupport.h"
#include "Texture.h"

// Over GraphicsEngine: the game's root, texts, empty fonts, the region catalogue, a stack; the window closed again.
class GameBotWorld : public GraphicsEngine {
protected:
    void SetUp() override {
        GraphicsEngine::SetUp();
        if (HasFatalFailure()) return;
        jov()->resourceManager = new ResourceManager();
        jov()->eventManager = new EventManager();
        language = std::make_unique<Language>();
        language->setCurrentLanguage(0);
        jov()->language = language.get();

        app = new MyGlobal();
        pGlobal = app;
        app->resourceRoot = new JovBase();
        // What the screens around a game look up: the pointer, the menu
        // widgets of the high-score table a game ends on, and the music
        // (silent: there is no mixer).
        writeTGA("pointer.tga", 16, 16, [](int, int) { return 0xFFFFFFFFu; });
        Loader::registerImage("mousePointer", new Texture(JString("pointer.tga"), 0));
        for (const char* name : {"editbox", "button"}) {
            const std::string file = std::string(name) + ".tga";
            writeTGA(file, 64, 64, [](int, int) { return 0xFF203060u; });
            testsupport::writeWholeFile(file + ".ini",
                                        "[Skin 0]\nleft=0\ntop=0\nwidth=64\nheight=32\n"
                                        "[Skin 1]\nleft=0\ntop=32\nwidth=64\nheight=32\n");
            Loader::registerImage(JString(("gui-game-" + std::string(name)).c_str()),
                                  new Texture(JString(file.c_str()), 0));
        }
        Loader::registerResource("mouseClick", new Sound(JString("click.ogg"), false, 1));
        Loader::registerResource("pop", new Sound(JString("pop.ogg"), false, 3));
        testsupport::writeWholeFile("music.ogg", testsupport::sineOgg(2205, 1, 22050));
        for (const char* music : {"musicMenu", "musicCutscene", "musicWin"}) {
            Loader::registerResource(music, new SoundStream(JString("music.ogg"), true));
        }
        for (const char* loop : {"wav_jetsonsEngine", "wav_policeSiren"}) {
            Loader::registerResource(loop, new Sound(JString("music.ogg"), true, 2));
        }
        for (FontQuad** font : {&app->fontSmall, &app->fontMedium, &app->fontLarge}) {
            fonts.push_back(std::make_unique<FontQuad>());
            *font = fonts.back().get();
        }
        app->fontTiny = app->fontSmall;
        catalogue.fill(app);
        app->contextManager = new ContextManager();
        delete jov()->graphics;
        jov()->graphics = nullptr;
    }

    void TearDown() override {
        driver.reset();
        if (app != nullptr) {
            delete app->contextManager;
            app->contextManager = nullptr;
            app->fontTiny = app->fontSmall = app->fontMedium = app->fontLarge = nullptr;
            delete app;
            app = nullptr;
            pGlobal = nullptr;
        }
        jov()->language = nullptr;
        delete jov()->eventManager;
        jov()->eventManager = nullptr;
        delete jov()->resourceManager;
        jov()->resourceManager = nullptr;
        GraphicsEngine::TearDown();
    }

    // The driver for a game at that seed; its frames count from here.
    testsupport::GameDriver& drive(unsigned seed) {
        driver.reset();
        driver = std::make_unique<testsupport::GameDriver>(seed);
        return *driver;
    }
    // One engine frame through the screen stack.
    void frame(const std::function<void(int)>& observe = {}) { driver->step(app->contextManager, 1, observe); }

    ContextManager* stack() const { return app->contextManager; }
    int liveObjects() const { return jov()->objectRegistry.getCount(); }

    MyGlobal* app = nullptr;
    std::unique_ptr<testsupport::GameDriver> driver;

private:
    std::unique_ptr<Language> language;
    std::vector<std::unique_ptr<FontQuad>> fonts;
    gamebot::RegionCatalogue catalogue;
};
