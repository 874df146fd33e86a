#pragma once
// A game in progress for tests, without a window: the bare engine with the
// deterministic driver, the compiled language tables, and the application
// root with every picture a game draws made of untextured regions of fixed
// sizes, sounds over a silent sound, and empty fonts. The controller is the
// current game but is not on a screen stack: the driver runs it as the root.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FontQuad.h"
#include "GameController.h"
#include "GameDriver.h"
#include "GameTest.h"
#include "JovListOwner.h"
#include "Language.h"
#include "MyGlobal.h"
#include "PlaySounds.h"
#include "PlayerData.h"
#include "PlayerShipDefault.h"
#include "QroSound.h"
#include "ShipContacts.h"
#include "Sound.h"
#include "SpriteFont.h"
#include "Surface.h"
#include "TestEngine.h"

namespace playtest {

// A target in the enemies list that remembers what hit it.
class Target : public ShotTarget {
public:
    Target(double x, double y, Surface* frame) : ShotTarget(x, y, frame) {}
    void hitByBullet(PlayerBullet* shot) override;
    void damage(int amount, int player) override { taken.push_back({amount, player}); }
    void hitByShip(PlayerShip*) override { ++shipContacts; }

    struct Hit {
        int amount;
        int player;
    };
    std::vector<Hit> taken;
    int bulletHits = 0;
    int shipContacts = 0;
};

// An enemy shot that remembers the fighters it touched.
class Hazard : public ShipHazard {
public:
    Hazard(double x, double y, Surface* frame) : ShipHazard(x, y, frame) {}
    void onHitShip(PlayerShip*) override { ++hits; }
    int hits = 0;
};

}  // namespace playtest

#include "PlayerBullet.h"

inline void playtest::Target::hitByBullet(PlayerBullet* shot) {
    ++bulletHits;
    damage(shot->damage, shot->player);
}

// Over TestEngine: the game driver, English texts, the game's root with empty fonts and its whole catalogue.
class PlayTest : public TestEngine {
protected:
    void SetUp() override {
        TestEngine::SetUp();
        driver = std::make_unique<testsupport::GameDriver>(1234);
        language = std::make_unique<Language>();
        jov()->language = language.get();
        language->setCurrentLanguage(0);
        app = new MyGlobal();
        pGlobal = app;
        for (FontQuad*& font : {std::ref(app->fontSmall), std::ref(app->fontMedium), std::ref(app->fontLarge)}) {
            fonts.push_back(std::make_unique<FontQuad>());
            font = fonts.back().get();
        }
        fillCatalogue();
    }

    void TearDown() override {
        delete game;
        game = nullptr;
        delete app;
        pGlobal = nullptr;
        jov()->language = nullptr;
        driver.reset();
        TestEngine::TearDown();
    }

    // A new game, current but not started; players join as the selection
    // scene has them join (state 1, in play 1.5 s later).
    GameController* newGame(int joined = 0) {
        game = new GameController();
        app->currentGame = game;
        for (int i = 0; i < joined; ++i) game->players[i]->setState(PlayerData::STATE_WAITING, 0.0);
        return game;
    }
    // A new game whose joined players are in play at once, their ships
    // still at rest where they were built.
    GameController* inPlay(int joined) {
        newGame(joined);
        for (int i = 0; i < joined; ++i) game->players[i]->StateBase::setState(PlayerData::STATE_PLAYING, 0.0, true);
        return game;
    }
    // Runs the game for that many frames.
    void run(int frames) { driver->step(game, frames); }

    int count(JovListOwner* list) const { return list->getCount(); }
    template <class T>
    std::vector<T*> all(JovListOwner* list) const {
        std::vector<T*> found;
        for (BasicLink* node = list->head; node != nullptr; node = node->next) {
            if (auto* object = dynamic_cast<T*>(node)) found.push_back(object);
        }
        return found;
    }

    // The enemies' frame: 40 x 40.
    Surface* enemyFrame() { return app->bmp_chicken[0]->getSurf(0); }

    gametest::Regions regions;
    std::vector<std::unique_ptr<FontQuad>> fonts;
    std::unique_ptr<Language> language;
    std::unique_ptr<testsupport::GameDriver> driver;
    MyGlobal* app = nullptr;
    GameController* game = nullptr;

    // Frames of untextured regions, owned by the catalogue.
    SurfaceChain* chain(int frames, int width, int height) {
        auto* made = new SurfaceChain(regions.add(frames, width, height));
        app->gameResourceRoot->add(made);
        return made;
    }
    Surface* single(int width, int height) {
        auto* made = new Surface(regions.add(width, height));
        app->gameResourceRoot->add(made);
        return made;
    }

private:
    void fillCatalogue() {
        app->gameResourceRoot = new JovBase();
        for (SpriteFont** font : {&app->spriteFontSmall, &app->spriteFontMedium, &app->spriteFontLarge}) {
            *font = new SpriteFont(app->fontMedium);
            app->gameResourceRoot->add(*font);
        }
        app->bmp_sky = single(640, 480);
        app->bmp_sky->setHotspot(0);
        app->bmp_HUD = chain(6, 64, 16);
        app->bmp_heart = single(10, 10);
        app->bmp_iconbomb = single(10, 10);
        app->bmp_engine = chain(8, 6, 12);
        for (SurfaceChain*& fighter : app->bmp_fighter) {
            fighter = chain(9, 44, 44);
            fighter->setCollisionScale(0.5);
        }
        app->bmp_shield = chain(11, 60, 60);
        app->bmp_smoke = chain(20, 16, 16);
        app->bmp_sparc = chain(128, 8, 8);
        app->bmp_crystal = chain(32, 12, 12);
        app->bmp_crystal->setCollisionScale(0.25);
        app->bmp_crystalDouble = chain(32, 16, 16);
        app->bmp_crystalDouble->setCollisionScale(0.5);
        app->bmp_zigzagSmall = single(8, 16);
        app->bmp_zigzag = single(10, 20);
        app->bmp_zigzagBig = single(12, 24);
        for (Surface* zigzag : {app->bmp_zigzagSmall, app->bmp_zigzag, app->bmp_zigzagBig})
            zigzag->collisionScale = 0.25;
        app->bmp_missile = chain(32, 16, 16);
        app->bmp_laser = chain(3, 8, 32);
        app->bmp_laser->setHotspot(8);
        app->bmp_chicken[0] = chain(1, 40, 40);
        silence = std::make_unique<Sound>(JString("silence"), false, 1);
        for (QroSound** sound : playtest::gameSounds(app)) {
            *sound = new QroSound(silence.get());
            app->gameResourceRoot->add(*sound);
        }
    }

    std::unique_ptr<Sound> silence;
};
