#pragma once
// A game in progress for the enemy and bonus tests: the play fixture with
// the pictures and sounds the enemies, their shots and the pickups use.
#include <functional>

#include "Navigator.h"
#include "PlayTest.h"
#include "SurfaceChain.h"

// Over PlayTest: the pictures and sounds of the enemies, their shots and the pickups.
class EnemyPlayTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        for (SurfaceChain*& kind : app->bmp_chicken) kind = chain(4, 40, 40);
        app->bmp_chicken360 = chain(256, 40, 40);
        app->bmp_egg = chain(4, 10, 12);
        app->bmp_egg->linkFrames(SurfaceChain::LINK_END, 1, -1);
        app->bmp_egg->getSurf(app->bmp_egg->frameCount - 1)->duration = 50;
        app->bmp_zigzagPurple = chain(32, 8, 8);
        app->bmp_atom = chain(4, 24, 24);
        app->bmp_atom->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
        for (SurfaceChain*& box : app->bmp_giftbox) box = chain(2, 24, 24);
        app->bmp_coin = chain(8, 16, 16);
        app->bmp_chickenLeg = chain(32, 20, 20);
        app->bmp_smokeBubble = chain(4, 32, 32);
        app->bmp_smokeBubble->linkFrames(SurfaceChain::LINK_END, 0, -1);
        app->bmp_roastchicken = single(30, 30);
        app->bmp_egg96 = single(48, 60);
        app->bmp_chickenBoss = chain(4, 120, 100);
        app->bmp_chickenSarge = chain(4, 60, 60);
        app->bmp_umbrella = chain(4, 40, 40);
        app->bmp_feather = chain(4, 8, 8);
        app->bmp_asteroidBig = chain(8, 64, 64);
        app->bmp_asteroidSmall = chain(8, 32, 32);
        app->bmp_motherEgg = chain(7, 120, 150);
        app->bmp_flyingsaucer = chain(4, 64, 32);
        for (QroSound** sound : {&app->wav_chickenHit, &app->wav_chickenPluck, &app->wav_eggDrop, &app->wav_eggSplat,
                                 &app->wav_coinBounce, &app->wav_chomp, &app->wav_chompBig, &app->wav_chickenPluck16k,
                                 &app->wav_chickenHit16k, &app->wav_chickenDie, &app->wav_laserLow, &app->wav_smallBoom,
                                 &app->wav_crack, &app->wav_suspense, &app->wav_explosionMedium}) {
            *sound = new QroSound(silentSound());
            app->gameResourceRoot->add(*sound);
        }
    }

    void TearDown() override {
        Navigator::pFormationSway = nullptr;
        PlayTest::TearDown();
    }

    // A game whose joined players are in play, with the formation's sway
    // the chickens blend in.
    GameController* play(int joined) {
        delete game;
        inPlay(joined);
        Navigator::pFormationSway = &game->formationSway;
        // The wave's opening awards are paid, so kills score only their own points.
        game->earlyBirdTime = -10.0;
        game->bFirstKill = false;
        return game;
    }

    // The silent sound the play fixture gave its own sounds.
    Sound* silentSound() { return app->wav_explosion->sound; }

    template <class T>
    T* spawn(T* enemy) {
        game->enemies->add(enemy);
        return enemy;
    }
};
