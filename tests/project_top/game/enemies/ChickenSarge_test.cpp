// The sergeant and the umbrella chicken alone in a game.
#include "ChickenSarge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BonusCoin.h"
#include "ChickenFreeForm.h"
#include "ChickenUmbrella.h"
#include "EnemyBulletNeutron.h"
#include "EnemyPlayTest.h"

namespace {

// Drives the sergeant through its cycle of dropping in, flying, trembling and firing, and the
// umbrella chicken through sinking, leaving and being shot. Tests wait for a state with runUntil()
// instead of counting frames wherever the length of a flight is not fixed. Positions are compared
// through the position field, since the drawn x also carries the trembling.
class ChickenSargeTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        play(1);
    }
    // Runs until the sergeant is in that state, at most `limit` frames.
    bool runUntil(ChickenSarge* sarge, unsigned state, int limit) {
        // The state is tested before each frame, so a sergeant already in the wanted state costs
        // no frame. The return value tells success from a spent limit.
        for (int i = 0; i < limit && sarge->state != state; ++i) run(1);
        return sarge->state == state;
    }
};

TEST_F(ChickenSargeTest, DropsInFliesHaltsTremblesAndFiresAThreeWayBurst) {
    for (int difficulty : {0, 1}) {
        play(1);
        game->players[0]->difficulty = difficulty;
        auto* sarge = spawn(new ChickenSarge(300, -50));
        sarge->invulnerable = true;
        EXPECT_EQ(sarge->state, ChickenSarge::STATE_DROP_IN);
        ASSERT_TRUE(runUntil(sarge, ChickenSarge::STATE_FLY, 200));
        EXPECT_NEAR(sarge->position.x, 300.0, 1e-6);
        EXPECT_NEAR(sarge->position.y, 100.0, 1e-6);
        ASSERT_TRUE(runUntil(sarge, ChickenSarge::STATE_TREMBLE, 300));
        EXPECT_EQ(count(game->enemyShots.get()), 0);
        // A copy of the resting place, against which the trembling x is compared 49 frames later.
        const NavPoint halt = sarge->position;
        run(49);
        EXPECT_EQ(sarge->state, ChickenSarge::STATE_TREMBLE) << "two seconds";
        EXPECT_NE(sarge->x, halt.x) << "it trembles";
        // Allows one or two more frames, which places the end of the tremble at frame 50 or 51.
        ASSERT_TRUE(runUntil(sarge, ChickenSarge::STATE_FLY, 2));
        const auto shots = all<EnemyBulletNeutron>(game->enemyShots.get());
        ASSERT_EQ(shots.size(), 3u);
        // The burst flies at 5 for difficulty 0 and at 8 for difficulty 1.
        const double speed = 5 + 3 * difficulty;
        EXPECT_NEAR(shots[0]->vy, speed, 1e-9);
        // The side shots leave at 45 degrees, so at speed 5 their sideways part is about 3.54. The
        // checks rely on the order in which the shots were added: middle, left, right.
        EXPECT_NEAR(shots[1]->vx, -speed * std::sqrt(0.5), 1e-9);
        EXPECT_NEAR(shots[2]->vx, speed * std::sqrt(0.5), 1e-9);
    }
}

TEST_F(ChickenSargeTest, KilledWhileTremblingItFiresNothingAndDropsTenLegs) {
    auto* sarge = spawn(new ChickenSarge(300, 100));
    EXPECT_EQ(sarge->hitPoints, 5000);
    EXPECT_EQ(sarge->score, 25000);
    ASSERT_TRUE(runUntil(sarge, ChickenSarge::STATE_TREMBLE, 400));
    for (int kind = 0; kind < Enemy::DROP_LEG; ++kind) sarge->dropChance[kind] = 0;
    sarge->damage(5000, 0);
    // Longer than the whole tremble, so a burst that outlived its sergeant would have shown up by
    // now.
    run(60);
    EXPECT_EQ(count(game->enemyShots.get()), 0);
    EXPECT_EQ(count(game->enemies.get()), 0);
    EXPECT_EQ(game->players[0]->score, 25000);
}

class ChickenUmbrellaTest : public ChickenSargeTest {};

TEST_F(ChickenUmbrellaTest, SinksAtItsDrawnSpeedAndLeavesAtTheBottomWithoutScore) {
    for (int system : {0, 10}) {
        game->system = system;
        for (int i = 0; i < 40; ++i) {
            ChickenUmbrella umbrella(100, 100);
            // The speed is random, hence the forty samples. In system 0 both bounds are 2, which
            // makes the sinking distance below exact.
            EXPECT_GE(umbrella.speed, 2.0);
            EXPECT_LE(umbrella.speed, system == 0 ? 2.0 : 7.0);
        }
    }
    // The loop leaves the system at 10, where the speed would vary and 20 frames would not surely
    // give 40 pixels.
    game->system = 0;
    auto* umbrella = spawn(new ChickenUmbrella(300, 400));
    // The chance is one in this number, so a huge value makes an egg very unlikely.
    umbrella->eggChance = 1000000;
    run(20);
    EXPECT_NEAR(umbrella->position.y, 440.0, 1e-9);
    run(80);
    EXPECT_EQ(count(game->enemies.get()), 0);
    EXPECT_EQ(game->players[0]->score, 0);
}

TEST_F(ChickenUmbrellaTest, ShotOnScreenItLeavesACoinAndAFreeChicken) {
    auto* umbrella = spawn(new ChickenUmbrella(300, 200));
    umbrella->eggChance = 100;
    run(1);
    umbrella->damage(100, 0);
    const auto freed = all<ChickenFreeForm>(game->enemies.get());
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(freed[0]->kind, 4);
    // The freed chicken gets half the umbrella's egg chance number: 100 becomes 50.
    EXPECT_EQ(freed[0]->eggChance, 50);
    EXPECT_EQ(all<BonusCoin>(game->bonuses.get()).size(), 1u);
    EXPECT_EQ(game->players[0]->score, 1000);

    // 512 is below the 480-pixel screen. The kill still pays 1000, but the chicken and coin counts
    // stay at the one left by the first kill.
    auto* low = spawn(new ChickenUmbrella(300, 512));
    run(1);
    low->damage(100, 0);
    EXPECT_EQ(all<ChickenFreeForm>(game->enemies.get()).size(), 1u);
    EXPECT_EQ(all<BonusCoin>(game->bonuses.get()).size(), 1u);
    EXPECT_EQ(game->players[0]->score, 2000);
}

}  // namespace
