// The boss chicken alone in a game: its entry, its eggs, the points each
// hit pays and its burst into chicken legs.
#include "ChickenBoss.h"

#include <gtest/gtest.h>

#include "Background.h"
#include "BonusChickenLeg.h"
#include "Egg.h"
#include "EnemyPlayTest.h"
#include "Explosion.h"
#include "Feather.h"

namespace {

class ChickenBossTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        play(1);
    }
};

TEST_F(ChickenBossTest, EntersFromAboveTowardARandomPointAndLaysEggsOften) {
    game->system = 4;
    auto* boss = spawn(new ChickenBoss(300));
    EXPECT_EQ(boss->hitPoints, 11500);
    EXPECT_EQ(boss->score, 70000);
    EXPECT_EQ(boss->speed, 7.0);
    EXPECT_EQ(boss->y, -100.0);
    ASSERT_EQ(boss->waypoints.getCount(), 1) << "its first target is queued at once";
    run(100);
    EXPECT_GE(boss->y, 0.0);
    EXPECT_LT(boss->y, 300.0);
    // One in ten frames, off screen at first too: about ten eggs.
    const int eggs = static_cast<int>(all<Egg>(game->enemyShots.get()).size());
    EXPECT_GT(eggs, 3);
    EXPECT_LT(eggs, 25);
}

TEST_F(ChickenBossTest, EveryHitPaysFiftyAndAtHighDetailShedsAFeather) {
    for (int detail : {0, 1}) {
        play(1);
        app->config.detailLevel = detail;
        auto* boss = spawn(new ChickenBoss(300));
        run(60);
        const double y = boss->y;
        boss->damage(100, 0);
        EXPECT_EQ(boss->hitPoints, 7400);
        EXPECT_EQ(boss->y, y - 10);
        EXPECT_EQ(game->players[0]->score, 50);
        EXPECT_EQ(all<Feather>(game->highEffects.get()).size(), static_cast<size_t>(detail)) << detail;
    }
}

TEST_F(ChickenBossTest, DiesIntoTwentyLegsWithSmokeAnExplosionAndAShake) {
    auto* boss = spawn(new ChickenBoss(300));
    run(60);
    boss->dropChance[Enemy::DROP_POWERUP] = 0;
    boss->dropChance[Enemy::DROP_WEAPON] = 0;
    boss->damage(7500, 0);
    boss->damage(100, 0);  // a second shot in the same frame still pays
    EXPECT_EQ(all<BonusChickenLeg>(game->bonuses.get()).size(), 20u);
    EXPECT_EQ(all<Explosion>(game->highEffects.get()).size(), 1u);
    EXPECT_EQ(game->background->shakeY, 22);
    EXPECT_EQ(game->players[0]->score, 50000 + 2 * 50);
    for (const BonusChickenLeg* leg : all<BonusChickenLeg>(game->bonuses.get())) {
        EXPECT_NEAR(leg->x, boss->x, 50.0);
        EXPECT_NEAR(leg->y, boss->y + 10, 50.0) << "thrown from where the killing shot knocked it";
    }
}

}  // namespace
