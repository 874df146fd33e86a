#pragma once
// Window tests of a game drawn without the screen stack: a window, the
// game's application root over one-colour pictures (PlayDisplaySupport.h),
// no fonts, and the deterministic driver; the test makes the game.
//
// Header only, like GraphicsEngine.h.
#include <functional>
#include <memory>

#include "FontQuad.h"
#include "GameController.h"
#include "GameDriver.h"
#include "GraphicsEngine.h"
#include "Language.h"
#include "MyGlobal.h"
#include "Navigator.h"
#include "PlayDisplaySupport.h"

// The game, letting the test look at each frame before it is presented.
class WatchedGame : public GameController {
public:
    void process() override {
        GameController::process();
        if (look) look();
    }
    std::function<void()> look;
};

// Over GraphicsEngine: the game driver, English texts, the game's root over one-colour pictures, no glyphs.
class GameOnWindow : public GraphicsEngine {
protected:
    explicit GameOnWindow(unsigned seed) : seed(seed) {}

    void SetUp() override {
        GraphicsEngine::SetUp();
        driver = std::make_unique<testsupport::GameDriver>(seed);
        language = std::make_unique<Language>();
        language->setCurrentLanguage(0);
        jov()->language = language.get();
        app = new MyGlobal();
        pGlobal = app;
        // No glyphs: the texts draw nothing, the pictures are what is checked.
        font = std::make_unique<FontQuad>();
        app->fontSmall = app->fontMedium = app->fontLarge = font.get();
        pictures = std::make_unique<playdisplay::Pictures>(app);
        pictures->fill();
    }
    void TearDown() override {
        Navigator::pFormationSway = nullptr;
        delete game;
        delete app;
        pGlobal = nullptr;
        pictures.reset();
        jov()->language = nullptr;
        driver.reset();
        GraphicsEngine::TearDown();
    }

    // The test's game, current and drawn on black.
    WatchedGame* startGame() {
        game = new WatchedGame();
        game->clearColor = JColor(0, 0, 0, 255);
        app->currentGame = game;
        return game;
    }

    unsigned seed;
    std::unique_ptr<testsupport::GameDriver> driver;
    std::unique_ptr<Language> language;
    std::unique_ptr<FontQuad> font;
    std::unique_ptr<playdisplay::Pictures> pictures;
    MyGlobal* app = nullptr;
    WatchedGame* game = nullptr;
};
