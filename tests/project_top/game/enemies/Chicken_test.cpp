// The chicken kinds alone in a game: the formation chicken's fly-in, dive
// and return, the free-form kinds' wandering, the berserk turn, the chaser
// and the hatching egg.
#include <gtest/gtest.h>

#include <cmath>

#include "ChickenBerserk.h"
#include "ChickenEgg.h"
#include "ChickenFreeForm.h"
#include "ChickenFreeForm360.h"
#include "Egg.h"
#include "EnemyPlayTest.h"
#include "Smoke.h"
#include "Zavudev.h"

namespace {

// Follows single chickens through their states in a one-player game: into formation, out on a dive
// and back, wandering, going berserk, chasing and hatching. Most tests spawn a bird, force the
// value they depend on, run frames and compare positions or lists. Loops that wait for a state
// carry a frame limit, so a bird that gets stuck fails the check that follows instead of hanging
// the run. Where two hits are compared, no frame runs between them, because flight would change
// the position as well.
class ChickenTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        play(1);
    }
};

TEST_F(ChickenTest, AFormationChickenFliesInAfterItsDelayAndHoldsItsSlot) {
    auto* bird = spawn(new Zavudev(320, 120, 0, 0.0));
    // Puts the bird beyond the left edge, away from its slot at (320, 120), so that there is a
    // flight to watch.
    bird->setPosition(-50, 300);
    EXPECT_EQ(bird->state, Zavudev::STATE_WAITING) << "never inside its constructor";
    run(1);
    EXPECT_EQ(bird->state, Zavudev::STATE_FLY_IN);
    EXPECT_LE(game->formationMinX, 320);
    int frames = 0;
    while (bird->state == Zavudev::STATE_FLY_IN && frames < 500) {
        run(1);
        ++frames;
    }
    ASSERT_EQ(bird->state, Zavudev::STATE_HOME);
    EXPECT_TRUE(bird->constantSpeed);
    EXPECT_EQ(bird->speed, 5.0);
    run(10);
    // Home plus the formation's sway.
    EXPECT_NEAR(bird->position.y, 120.0, 1e-6);
    // The whole formation shares one sway, so the slot is the home x plus the sway's value at this
    // moment.
    EXPECT_NEAR(bird->position.x, 320.0 + game->formationSway.value, 1e-6);
}

TEST_F(ChickenTest, ADiveHeadsForWhereTheShipWasAndReturnsHome) {
    auto* bird = spawn(new Zavudev(320, 120, 0, 0.0));
    // Starting on its own slot keeps the fly-in short enough for the 60 frames below.
    bird->setPosition(320, 120);
    run(1);
    run(60);
    ASSERT_EQ(bird->state, Zavudev::STATE_HOME);
    // Taken before the dive begins, because the dive aims at this point and ends there.
    const double shipX = game->players[0]->ship->x;
    const double shipY = game->players[0]->ship->y;
    // It meets the ship where it was: the contact must not end the test.
    bird->invulnerable = true;
    bird->setState(Zavudev::STATE_DIVE, 0.0);
    int frames = 0;
    while (bird->state == Zavudev::STATE_DIVE && frames < 500) {
        run(1);
        ++frames;
    }
    EXPECT_EQ(bird->state, Zavudev::STATE_RETURN);
    EXPECT_NEAR(bird->position.x, shipX, 1e-6);
    EXPECT_NEAR(bird->position.y, shipY, 1e-6);
    // The frame counter is not reset, so 1000 limits the dive and the return together.
    while (bird->state == Zavudev::STATE_RETURN && frames < 1000) {
        run(1);
        ++frames;
    }
    EXPECT_EQ(bird->state, Zavudev::STATE_HOME);
    EXPECT_EQ(game->formationMinX, 320) << "its home counts in the sway limits";
}

TEST_F(ChickenTest, WithNoActivePlayerADiveStaysInFormation) {
    // Replaces the fixture's one-player game. A dive needs an active player to aim at, and without
    // one setState() leaves the bird at home.
    play(0);
    auto* bird = spawn(new Zavudev(320, 120, 0, 0.0));
    bird->setPosition(320, 120);
    run(61);
    ASSERT_EQ(bird->state, Zavudev::STATE_HOME);
    bird->setState(Zavudev::STATE_DIVE, 0.0);
    EXPECT_EQ(bird->state, Zavudev::STATE_HOME);
}

TEST_F(ChickenTest, EggsAreLaidOnlyOnScreenAndFallStraightDown) {
    auto* onScreen = spawn(new ChickenFreeForm(300, 200, 0, 100.0));
    auto* offScreen = spawn(new ChickenFreeForm(300, -100, 0, 100.0));
    // One in one: a bird on screen lays in the single frame that runs, so the count of 1 below
    // also proves that the other bird laid nothing.
    onScreen->eggChance = 1;
    offScreen->eggChance = 1;
    run(1);
    ASSERT_EQ(count(game->enemyShots.get()), 1);
    Egg* egg = all<Egg>(game->enemyShots.get())[0];
    EXPECT_NEAR(egg->vx, 0.0, 1e-9);
    EXPECT_GE(egg->vy, 2.0);
    EXPECT_LE(egg->vy, 5.0) << "system 0: speeds 2 to 5";
}

TEST_F(ChickenTest, HitsKnockAChickenBackAndTheBerserkOneTurnsOnce) {
    auto* berserk = spawn(new ChickenBerserk(300, 200, 0, 0.0));
    run(1);
    const double y = berserk->y;
    const double speed = berserk->speed;
    berserk->damage(10, 0);
    EXPECT_NEAR(berserk->y, y - 10, 1e-9);
    EXPECT_TRUE(berserk->bBerserk);
    EXPECT_EQ(berserk->eggChance, 125);
    // The first hit adds 5 to the speed and sets the egg chance. The second must leave both alone,
    // or a bird under steady fire would grow faster without end.
    EXPECT_EQ(berserk->speed, speed + 5.0);
    berserk->damage(10, 0);
    EXPECT_EQ(berserk->eggChance, 125);
    EXPECT_EQ(berserk->speed, speed + 5.0);
    EXPECT_EQ(berserk->hitPoints, 80);
    // An ignored hit still knocks back.
    berserk->invulnerable = true;
    berserk->damage(10, 0);
    // Three hits of 10 pixels each since y was read, the ignored one included.
    EXPECT_NEAR(berserk->y, y - 30, 1e-9);
}

TEST_F(ChickenTest, AFreeFormChickenWandersInTheUpperPlayfield) {
    auto* bird = spawn(new ChickenFreeForm(300, 200, 3, 0.0));
    for (int i = 0; i < 300; ++i) {
        run(1);
        EXPECT_GE(bird->position.y, -60.0);
        EXPECT_LE(bird->position.y, 370.0);
    }
    EXPECT_NE(bird->x, 300.0);
}

TEST_F(ChickenTest, TheChaserFacesItsFlightAndLeavesWithoutScoreWhenItsMoveEndsOffScreen) {
    auto* chaser = spawn(new ChickenFreeForm360(320, 100, 0.0));
    run(20);
    const int headingFrame = app->angleToFrame(chaser->heading, 32);
    // The pictures are stored eight to a heading: flap 3 at heading 16 is picture 3 + 8 * 16 =
    // 131.
    EXPECT_EQ(chaser->pSurface, app->bmp_chicken360->getSurf(chaser->flap.value + 8 * headingFrame));
    EXPECT_GT(chaser->y, 100.0) << "it heads down toward the ship";

    // Above the screen with no wait, so it ends at once, and it must not pay as a kill.
    spawn(new ChickenFreeForm360(320, -200, 0.0));
    run(2);
    const auto left = all<ChickenFreeForm360>(game->enemies.get());
    ASSERT_EQ(left.size(), 1u) << "the one whose wait ended off screen is gone";
    EXPECT_EQ(left[0], chaser);
    EXPECT_EQ(game->players[0]->score, 0);
}

TEST_F(ChickenTest, AnEggHatchesAChickenOnlyWhenShotOnScreen) {
    game->system = 3;
    auto* egg = spawn(new ChickenEgg(300, 100, 4));
    EXPECT_EQ(egg->hitPoints, 130);
    EXPECT_EQ(egg->score, 1300);
    egg->eggChance = 300;
    run(1);
    EXPECT_EQ(egg->y, 104.0);
    egg->damage(130, 0);
    const auto hatched = all<ChickenFreeForm>(game->enemies.get());
    ASSERT_EQ(hatched.size(), 1u);
    // Half of the egg's own chance number, 300, in the same way as the umbrella's passenger.
    EXPECT_EQ(hatched[0]->eggChance, 150);
    EXPECT_LT(hatched[0]->kind, 4);
    EXPECT_EQ(all<Smoke>(game->highEffects.get()).size(), 1u);
    EXPECT_EQ(game->players[0]->score, 1300);
    EXPECT_EQ(count(game->bonuses.get()), 0) << "an egg drops nothing";

    auto* low = spawn(new ChickenEgg(300, 512, 4));
    run(1);
    low->damage(1000, 0);
    // The one chicken counted is the first egg's hatchling. The second egg paid its 1300 all the
    // same, which makes 2600.
    EXPECT_EQ(all<ChickenFreeForm>(game->enemies.get()).size(), 1u) << "no hatchling below the screen";
    EXPECT_EQ(game->players[0]->score, 2600);
    run(2);
    EXPECT_EQ(all<ChickenEgg>(game->enemies.get()).size(), 0u);
}

}  // namespace
