// A block of forty formation chickens, a boss, a sergeant, two umbrella
// chickens and the mother egg in one real window, each checked by the
// pixel where its state says it is drawn.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChickenBoss.h"
#include "ChickenSarge.h"
#include "ChickenUmbrella.h"
#include "GameOnWindow.h"
#include "JovListOwner.h"
#include "MotherEgg.h"
#include "Navigator.h"
#include "Zavudev.h"

namespace {

using namespace playdisplay;

// Draws a crowd of enemies in a real window and compares the picture with the state of the
// objects. Each family gets pictures of one flat colour, so a single pixel at a sprite's position
// tells which enemy was drawn there. The test fills the game's lists, lets the look callback copy
// the picture while two frames run, and then reads positions and pixels side by side.
class EnemiesDisplay : public GameOnWindow {
protected:
    EnemiesDisplay() : GameOnWindow(11) {}
    void SetUp() override {
        GameOnWindow::SetUp();
        // The loop variable is a reference to the pointer, so the assignment fills the
        // application's array and not a copy.
        for (SurfaceChain*& kind : app->bmp_chicken) kind = chain("chicken", 4, 16, CHICKEN);
        app->bmp_chickenBoss = chain("boss", 2, 48, BOSS);
        app->bmp_chickenSarge = chain("sarge", 2, 32, SARGE);
        app->bmp_umbrella = chain("umbrella", 2, 24, UMBRELLA);
        app->bmp_motherEgg = chain("motherEgg", 7, 64, MOTHER);
        // These sounds only have to exist, so they share the sound already loaded for the
        // explosion.
        for (QroSound** sound : {&app->wav_suspense, &app->wav_eggDrop, &app->wav_laserLow}) {
            *sound = new QroSound(app->wav_explosion->sound);
            app->gameResourceRoot->add(*sound);
        }
    }

    static constexpr uint32_t CHICKEN = rgba(0, 200, 0);
    static constexpr uint32_t BOSS = rgba(200, 0, 0);
    static constexpr uint32_t SARGE = rgba(0, 0, 200);
    static constexpr uint32_t UMBRELLA = rgba(200, 200, 0);
    static constexpr uint32_t MOTHER = rgba(200, 0, 200);

    SurfaceChain* chain(const std::string& name, int count, int size, uint32_t colour) {
        // The picture's index is ignored, so the animation may stand at any picture without
        // changing the colour expected.
        return pictures->chain(name, count, size, [colour](int) { return colour; });
    }
};

TEST_F(EnemiesDisplay, EachEnemyIsDrawnWhereItsStateSaysItIs) {
    startGame();
    // This pointer is static, shared by all navigators, and has to refer to the current game's
    // sway before the birds move.
    Navigator::pFormationSway = &game->formationSway;

    // The block waits in its slots (a long delay) and is drawn there.
    std::vector<Zavudev*> block;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Pictures 16 pixels wide at a spacing of 32 leave gaps, so a bird drawn in a
            // neighbour's slot cannot pass for the right one.
            auto* bird = new Zavudev(40 + 32 * column, 40 + 32 * row, row, 100.0);
            bird->setPosition(bird->homeX, bird->homeY);
            game->enemies->add(bird);
            block.push_back(bird);
        }
    }
    auto* boss = new ChickenBoss(480);
    // A new boss starts above the screen, where no pixel could be read.
    boss->setPosition(480, 120);
    game->enemies->add(boss);
    auto* sarge = new ChickenSarge(480, 300);
    game->enemies->add(sarge);
    std::vector<ChickenUmbrella*> umbrellas = {new ChickenUmbrella(80, 300), new ChickenUmbrella(200, 300)};
    for (ChickenUmbrella* umbrella : umbrellas) game->enemies->add(umbrella);
    auto* mother = new MotherEgg();
    mother->setPosition(320, 400);
    game->enemies->add(mother);

    std::vector<uint32_t> pixels;
    // Must be set before the frames run. Each call overwrites the vector, so the last picture
    // taken is the one compared.
    game->look = [&] { pixels = readBack(); };
    driver->step(game, 2);
    ASSERT_FALSE(pixels.empty());
    keepForPerson(pixels, "enemies");

    // Dropping the fraction shifts the point by less than a pixel, which stays well inside even
    // the smallest picture, 16 pixels wide.
    auto at = [&](const Sprite* sprite) { return pixelAt(pixels, int(sprite->x), int(sprite->y)); };
    for (const Zavudev* bird : block) {
        EXPECT_EQ(bird->state, Zavudev::STATE_WAITING);
        EXPECT_EQ(at(bird), seen(0, 200, 0)) << bird->homeX << ", " << bird->homeY;
    }
    EXPECT_EQ(at(boss), seen(200, 0, 0));
    EXPECT_EQ(sarge->state, ChickenSarge::STATE_DROP_IN);
    EXPECT_LT(sarge->y, 300.0) << "rising to its line";
    EXPECT_EQ(at(sarge), seen(0, 0, 200));
    for (const ChickenUmbrella* umbrella : umbrellas) {
        EXPECT_GT(umbrella->y, 300.0) << "sinking";
        EXPECT_EQ(at(umbrella), seen(200, 200, 0));
    }
    EXPECT_EQ(at(mother), seen(200, 0, 200));
    // Between the pictures the sky shows.
    EXPECT_EQ(pixelAt(pixels, 620, 20), seen(0, 0, 0));
}

}  // namespace
