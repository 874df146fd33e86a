// Enemies spawned alone in a game: how they take damage, die, score and
// drop, and the eggs and neutron shots they fire.
#include "Enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "BonusChickenLeg.h"
#include "BonusCoin.h"
#include "BonusPowerUp.h"
#include "ChickenBerserk.h"
#include "ChickenEgg.h"
#include "ChickenFreeForm.h"
#include "ChickenFreeForm360.h"
#include "Egg.h"
#include "EnemyBulletNeutron.h"
#include "EnemyPlayTest.h"
#include "MathConstants.h"
#include "Smoke.h"
#include "Zavudev.h"

namespace {

// Checks the rules enemies share: damage, the kill and its credit, score and drops, followed by
// the shots they fire. The second argument of damage() is the index of the player who is credited,
// which is why the fixture starts two players. Drops are random, so tests set a chance to 0 to
// rule a kind out and to 1 to make it certain. A killed enemy is only marked at first and leaves
// the list when a frame runs.
class EnemyTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        play(2);
    }
    // Only a chicken leg can drop, on every on-screen kill.
    static void legsOnly(Enemy* enemy) {
        for (int kind = 0; kind < Enemy::DROP_KINDS; ++kind) enemy->dropChance[kind] = 0;
        enemy->dropChance[Enemy::DROP_LEG] = 1;
    }
};

TEST_F(EnemyTest, EachKindStartsWithItsSystemsValuesDiesScoresAndDrops) {
    struct Case {
        std::string name;
        // A function and not a ready enemy, because the constructor takes its values from the
        // game's system, which is set inside the loop.
        std::function<Enemy*()> make;
        int hitPoints;
        int score;
        int legs;  // with every chance but the leg's cleared
        int smoke;
    };
    // System 2 (the third), chicken kind 1.
    const Case cases[] = {
        {"formation", [] { return new Zavudev(300, 200, 1, 0.0); }, 300, 1300, 1, 1},
        {"free-form", [] { return new ChickenFreeForm(300, 200, 1, 0.0); }, 300, 1300, 1, 1},
        {"berserk", [] { return new ChickenBerserk(300, 200, 1, 0.0); }, 300, 1300, 1, 1},
        {"chaser", [] { return new ChickenFreeForm360(300, 200, 0.0); }, 300, 1200, 1, 1},
    };
    for (const Case& c : cases) {
        // A fresh game for each case, so that score, kills, drops and smoke count from zero.
        play(1);
        game->system = 2;
        Enemy* enemy = spawn(c.make());
        EXPECT_EQ(enemy->hitPoints, c.hitPoints) << c.name;
        EXPECT_EQ(enemy->score, c.score) << c.name;
        EXPECT_EQ(enemy->dropChance[0], 56) << c.name;
        EXPECT_EQ(enemy->dropCount[Enemy::DROP_COIN], 12) << c.name;
        run(1);
        legsOnly(enemy);
        // Makes sure the hits below count, whatever the kind's state after its first frame.
        enemy->invulnerable = false;
        // Leaves exactly one hit point, so the next hit tests the boundary between alive and dead.
        enemy->damage(c.hitPoints - 1, 0);
        EXPECT_FALSE(enemy->bDeletePending) << c.name;
        enemy->damage(1, 0);
        EXPECT_TRUE(enemy->bDeletePending) << c.name;
        EXPECT_EQ(game->players[0]->score, c.score) << c.name;
        EXPECT_EQ(game->players[0]->kills, 1) << c.name;
        EXPECT_EQ(all<BonusChickenLeg>(game->bonuses.get()).size(), static_cast<size_t>(c.legs)) << c.name;
        EXPECT_EQ(all<Smoke>(game->highEffects.get()).size(), static_cast<size_t>(c.smoke)) << c.name;
        run(1);
        EXPECT_EQ(count(game->enemies.get()), 0) << c.name;
    }
}

TEST_F(EnemyTest, AnOffScreenKillScoresButDropsNothingAndVeteransScoreThreefold) {
    game->players[1]->difficulty = 1;
    // 560 lies below the 480-pixel screen, so even a leg with a certain chance must not drop.
    auto* below = spawn(new ChickenFreeForm(300, 560, 0, 10.0));
    legsOnly(below);
    run(1);
    below->damage(1000, 1);
    // The basic 1000 of system 0, three times over for difficulty 1.
    EXPECT_EQ(game->players[1]->score, 3000);
    EXPECT_EQ(count(game->bonuses.get()), 0);
}

TEST_F(EnemyTest, OnceAPowerUpHasDroppedInAWaveTheKindIsNoLongerRolled) {
    for (int i = 0; i < 2; ++i) {
        auto* enemy = spawn(new ChickenFreeForm(300, 200, 0, 10.0));
        for (int kind = 0; kind < Enemy::DROP_KINDS; ++kind) enemy->dropChance[kind] = 0;
        enemy->dropChance[Enemy::DROP_POWERUP] = 1;
        // Both kinds are certain, yet only one leg appears from two kills: a kill stops at its
        // first drop, the power-up, and the leg gets its turn once that kind is exhausted.
        enemy->dropChance[Enemy::DROP_LEG] = 1;
        run(1);
        enemy->damage(10000, 0);
    }
    EXPECT_EQ(all<BonusPowerUp>(game->bonuses.get()).size(), 1u);
    EXPECT_EQ(all<BonusChickenLeg>(game->bonuses.get()).size(), 1u);
    EXPECT_TRUE(game->bDropExhausted[Enemy::DROP_POWERUP]);

    // Coins drop by the dozen and never exhaust.
    for (int i = 0; i < 2; ++i) {
        auto* enemy = spawn(new ChickenFreeForm(300, 200, 0, 10.0));
        for (int kind = 0; kind < Enemy::DROP_KINDS; ++kind) enemy->dropChance[kind] = 0;
        enemy->dropChance[Enemy::DROP_COIN] = 1;
        run(1);
        enemy->damage(10000, 0);
    }
    // Two kills at 12 coins each; the second would have dropped none if coins could run out.
    EXPECT_EQ(all<BonusCoin>(game->bonuses.get()).size(), 24u);
}

TEST_F(EnemyTest, HitsAfterTheKillAndHitsOnAnInvulnerableEnemyDoNothing) {
    auto* enemy = spawn(new ChickenFreeForm(300, 200, 0, 10.0));
    enemy->invulnerable = true;
    enemy->damage(100000, 0);
    EXPECT_EQ(enemy->hitPoints, 100);
    EXPECT_FALSE(enemy->bDeletePending);
    enemy->invulnerable = false;
    enemy->damage(100, 0);
    // The second player hits the same enemy before any frame removes it. Without a guard the kill
    // would pay twice.
    enemy->damage(100, 1);
    EXPECT_EQ(enemy->hitPoints, 0);
    EXPECT_EQ(game->players[0]->score, 1000);
    EXPECT_EQ(game->players[1]->score, 0);
}

TEST_F(EnemyTest, AShipRammingAnEnemyOf500HitPointsKillsItForItsPlayer) {
    auto* weak = spawn(new ChickenFreeForm(300, 200, 0, 10.0));
    weak->hitPoints = 500;
    auto* strong = spawn(new ChickenFreeForm(200, 200, 0, 10.0));
    // One point above the 500 that ramming takes away, so this enemy survives with 1.
    strong->hitPoints = 501;
    weak->hitByShip(game->players[1]->ship);
    strong->hitByShip(game->players[1]->ship);
    EXPECT_TRUE(weak->bDeletePending);
    EXPECT_FALSE(strong->bDeletePending);
    EXPECT_EQ(strong->hitPoints, 1);
    EXPECT_EQ(game->players[1]->score, 1000);
}

TEST_F(EnemyTest, AnEggSplatsOnTheGroundAndStaysWhileItsBrokenFramesPlay) {
    // The first step takes the egg from 440 to 452, where it breaks; from then on its height stays
    // put.
    auto* egg = new Egg(300, 440, PI / 2, 12);
    game->enemyShots->add(egg);
    run(1);
    EXPECT_NEAR(egg->y, 452.0, 1e-9);
    EXPECT_EQ(egg->pSurface, app->bmp_egg->getSurf(1));
    run(3);
    EXPECT_NEAR(egg->y, 452.0, 1e-9);
    // Three more frames reach the last broken picture, which is then held while the 50 frames
    // below run out.
    EXPECT_EQ(egg->pSurface, app->bmp_egg->getSurf(3));
    run(50);
    EXPECT_EQ(count(game->enemyShots.get()), 0) << "the last frame shows 50 frames, then the egg ends";
}

TEST_F(EnemyTest, VeteransEggsAndNeutronShotsAreFaster) {
    for (int difficulty : {0, 1}) {
        game->players[0]->difficulty = difficulty;
        Egg egg(300, 100, PI / 2, 4);
        EnemyBulletNeutron shot(300, 100, 0.0, 6);
        // Difficulty 1 adds a fixed amount: 2 to an egg, 4 to 6, and 3 to a neutron shot, 6 to 9.
        EXPECT_NEAR(egg.vy, 4 + 2 * difficulty, 1e-9);
        EXPECT_NEAR(egg.vx, 0.0, 1e-9);
        EXPECT_NEAR(shot.vx, 6 + 3 * difficulty, 1e-9);
    }
    // A shot leaves once wholly off screen.
    game->enemyShots->add(new EnemyBulletNeutron(630, 100, 0.0, 10));
    // The loop left the first player at difficulty 1, so this shot flies at 13: 643 after one
    // frame, still partly in view, and 656 after two.
    run(1);
    EXPECT_EQ(count(game->enemyShots.get()), 1);
    run(1);
    EXPECT_EQ(count(game->enemyShots.get()), 0);
}

}  // namespace
