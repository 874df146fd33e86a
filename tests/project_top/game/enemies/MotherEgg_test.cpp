// The mother egg alone in a game: its descent, its volleys, its six cracks
// with their rings of chickens, leaving early in some systems, and its
// final bonus.
#include "MotherEgg.h"

#include <gtest/gtest.h>

#include "Background.h"
#include "BonusPowerUp.h"
#include "ChickenFreeForm.h"
#include "EnemyBulletNeutron.h"
#include "EnemyPlayTest.h"

namespace {

// Plays a MotherEgg against a running game, one frame at a time through run(), and checks its
// state, the enemies, bonuses and shots it leaves in the game's lists, and the players' scores.
// SetUp() starts a two-player game; crack() then deals exactly the hit points left, so each call
// moves the egg on by one stage. Counts and scores build up within a game, so the tests compare
// totals or differences from a saved score.
class MotherEggTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        play(2);
    }
    // A hit that just cracks it.
    static void crack(MotherEgg* egg) { egg->damage(egg->hitPoints, 0); }
};

TEST_F(MotherEggTest, DescendsToTheMiddleThenRoamsFiringVolleys) {
    auto* egg = spawn(new MotherEgg());
    EXPECT_EQ(egg->state, MotherEgg::STATE_DESCEND);
    EXPECT_EQ(egg->y, -100.0);
    egg->invulnerable = true;
    // The limit of 300 frames turns an egg that never arrives into a failed expectation instead of
    // an endless loop.
    for (int i = 0; i < 300 && egg->state == MotherEgg::STATE_DESCEND; ++i) run(1);
    EXPECT_EQ(egg->state, MotherEgg::STATE_ROAM);
    EXPECT_NEAR(egg->position.x, 320.0, 1e-6);
    EXPECT_NEAR(egg->position.y, 200.0, 1e-6);
    // Shots fired on the way down are removed, so the counts below cover only the 50 frames of
    // roaming.
    game->enemyShots->deleteChildren();
    run(50);
    EXPECT_EQ(all<EnemyBulletNeutron>(game->enemyShots.get()).size() % 4, 0u);
    EXPECT_GE(all<EnemyBulletNeutron>(game->enemyShots.get()).size(), 4u) << "one volley of four every 50 frames";
}

TEST_F(MotherEggTest, CracksSixTimesReleasingRingsThenDiesPayingByLives) {
    game->system = 1;
    game->players[0]->lives = 4;
    game->players[0]->missiles = 2;
    game->players[1]->bCheatsAllowed = 1;
    auto* egg = spawn(new MotherEgg());
    run(1);
    // Running totals, not ring sizes: stages 1, 3 and 5 add 5, 14 and 21 chickens (5, 19, 40), and
    // the even stages add none.
    const int chickensAfter[] = {5, 5, 19, 19, 40, 40};
    for (int stage = 1; stage <= MotherEgg::CRACKS; ++stage) {
        const int before = egg->hitPoints;
        crack(egg);
        EXPECT_EQ(egg->crackStage, stage);
        // The refill grows with the stage: 10000 after the first crack, 15000 after the second,
        // 35000 after the sixth.
        EXPECT_EQ(egg->hitPoints, 10000 + 5000 * (stage - 1)) << "refilled from " << before;
        EXPECT_EQ(egg->pSurface, app->bmp_motherEgg->getSurf(stage));
        EXPECT_EQ(static_cast<int>(all<ChickenFreeForm>(game->enemies.get()).size()), chickensAfter[stage - 1])
            << stage;
        EXPECT_EQ(static_cast<int>(all<BonusPowerUp>(game->bonuses.get()).size()), stage);
    }
    for (ChickenFreeForm* chicken : all<ChickenFreeForm>(game->enemies.get())) {
        EXPECT_EQ(chicken->eggChance, 500);
        EXPECT_LT(chicken->kind, 2);
    }
    // Scores are read after the cracks, so the differences below hold only what the last blow
    // pays.
    const int score0 = game->players[0]->score;
    const int score1 = game->players[1]->score;
    // With all six cracks used up, the same kind of hit now kills. The second argument credits
    // player index 1, who gets the 100 for the hit and the 250000.
    egg->damage(egg->hitPoints, 1);
    EXPECT_TRUE(egg->bDeletePending);
    // Player index 0 did not strike the blow but still gets the final bonus: 4 lives at 25000 and
    // 2 missiles at 10000 make 120000.
    EXPECT_EQ(game->players[0]->score - score0, 4 * 25000 + 2 * 10000);
    EXPECT_EQ(game->players[1]->score - score1, 100 + 250000) << "cheats: no final bonus";
    EXPECT_EQ(game->background->shakeY, 32);
}

TEST_F(MotherEggTest, InSystemsFourAndSevenItLeavesEarlyWithoutDying) {
    struct Case {
        int system;
        int cracks;
    } cases[] = {{3, 2}, {6, 4}};
    // The system is counted from zero, so 3 and 6 are the fourth and seventh. One crack fewer than
    // the case's number must leave the egg descending; the next one sends it away.
    for (const Case& c : cases) {
        play(1);
        game->system = c.system;
        auto* egg = spawn(new MotherEgg());
        run(1);
        for (int i = 0; i < c.cracks - 1; ++i) crack(egg);
        EXPECT_EQ(egg->state, MotherEgg::STATE_DESCEND) << c.system;
        crack(egg);
        EXPECT_EQ(egg->state, MotherEgg::STATE_LEAVE) << c.system;
        EXPECT_TRUE(egg->invulnerable);
        const int score = game->players[0]->score;
        const double y = egg->y;
        egg->damage(100000, 0);
        EXPECT_EQ(game->players[0]->score - score, 100) << "a hit still pays";
        EXPECT_EQ(egg->y, y) << "no knock-back";
        // The loop asks the enemy list rather than the egg, because the pointer may no longer be
        // valid once the egg has left.
        for (int i = 0; i < 1000 && all<MotherEgg>(game->enemies.get()).size() == 1; ++i) run(1);
        EXPECT_TRUE(all<MotherEgg>(game->enemies.get()).empty());
        EXPECT_EQ(game->players[0]->score - score, 100) << "gone without score";
    }
}

}  // namespace
