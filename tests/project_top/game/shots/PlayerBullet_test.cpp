// Shots and the missile against test targets: hits, leaving the screen,
// the laser's choice of target and the missile's flight and detonation.
#include "PlayerBullet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Background.h"
#include "Explosion.h"
#include "MathConstants.h"
#include "Missile.h"
#include "PlayTest.h"
#include "PlayerBulletDefault.h"
#include "PlayerBulletLaser.h"
#include "PlayerBulletNeutron.h"
#include "Smoke.h"

namespace {

// Fires shots into a game that holds only the test's own targets and hazards, runs a few frames
// and reads who was hit, by how much and for which player. Targets and shots go into the game's
// lists, and what remains in those lists shows whether a shot has ended. The detail level decides
// whether sparks appear, so tests that count effects set it first. The missile tests follow its
// flight to the centre and then what its detonation does to the whole screen.
class PlayerBulletTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // No player joins, so no ship fires or gets in the way of the shots.
        newGame();
    }
    playtest::Target* target(double x, double y) {
        auto* made = new playtest::Target(x, y, enemyFrame());
        game->enemies->add(made);
        return made;
    }
    // Hands the shot back with its own type so a test can read its fields; the pointer must not be
    // used once the shot has left the list.
    template <class Shot>
    Shot* shoot(Shot* shot) {
        game->playerShots->add(shot);
        return shot;
    }
};

TEST_F(PlayerBulletTest, AShotHitsOnlyTheEarliestEnemyItTouchesAndEnds) {
    app->config.detailLevel = 1;
    playtest::Target* first = target(300, 200);
    playtest::Target* second = target(305, 200);
    // The shot climbs 14 in its first frame, from 214 to 200, level with both targets and within a
    // few pixels of each. A nominal 100 does 125 damage here.
    shoot(new PlayerBulletNeutron(1, 302, 214, -PI / 2, 100));
    run(1);
    ASSERT_EQ(first->taken.size(), 1u);
    EXPECT_EQ(first->taken[0].amount, 125);
    EXPECT_EQ(first->taken[0].player, 1);
    EXPECT_TRUE(second->taken.empty());
    EXPECT_EQ(count(game->playerShots.get()), 0);
    EXPECT_EQ(all<Explosion>(game->highEffects.get()).size(), 1u);
}

TEST_F(PlayerBulletTest, AShotLeavesWhenItsFrameIsWhollyOffScreen) {
    // The small neutron frame is 16 high, its hotspot in the middle.
    PlayerBulletNeutron* shot = shoot(new PlayerBulletNeutron(0, 320, 14 + 7, -PI / 2, 100));
    run(1);  // at y 7: its lower half still shows
    EXPECT_EQ(count(game->playerShots.get()), 1);
    EXPECT_EQ(shot->y, 7.0);
    run(1);  // at y -7: still one pixel on screen
    EXPECT_EQ(count(game->playerShots.get()), 1);
    run(1);  // at y -21: gone
    EXPECT_EQ(count(game->playerShots.get()), 0);
}

TEST_F(PlayerBulletTest, AtLowDetailShotsMakeNoSparks) {
    app->config.detailLevel = 0;
    // Lies in the way of both shots, so sparks from firing and from hitting would both be counted.
    target(300, 200);
    shoot(new PlayerBulletLaser(0, 300, 400, -PI / 2, 100));
    shoot(new PlayerBulletDefault(0, 300, 203, -PI / 2, 100));
    run(1);
    EXPECT_EQ(count(game->lowEffects.get()) + count(game->highEffects.get()), 0);
}

TEST_F(PlayerBulletTest, TheLaserHitsTheLowestEnemyInItsColumnAboveItsFootAtOnce) {
    app->config.detailLevel = 1;
    playtest::Target* high = target(300, 100);
    playtest::Target* low = target(300, 250);
    playtest::Target* twin = target(310, 250);  // same y, later in the list
    // Level with the foot at 400, which does not count as above it.
    playtest::Target* belowFoot = target(300, 400);
    playtest::Target* aboveScreen = target(300, -10);
    // 60 pixels to the side: lower than the one that is hit, so only the column rules it out.
    playtest::Target* aside = target(360, 300);
    shoot(new PlayerBulletLaser(0, 300, 400, -PI / 2, 400));
    // Checked before any frame has run: the flash comes with the shot itself.
    EXPECT_EQ(count(game->lowEffects.get()), 1) << "muzzle flash";
    run(1);
    ASSERT_EQ(low->taken.size(), 1u);
    // A nominal 400 does 320 damage.
    EXPECT_EQ(low->taken[0].amount, 320);
    for (const playtest::Target* missed : {high, twin, belowFoot, aboveScreen, aside}) {
        EXPECT_TRUE(missed->taken.empty());
    }
    EXPECT_EQ(count(game->playerShots.get()), 0) << "a beam lives one frame";
    EXPECT_EQ(count(game->highEffects.get()), 1) << "hit sparks";

    // With nothing in the column the beam hits nothing.
    game->enemies->deleteChildren();
    shoot(new PlayerBulletLaser(0, 100, 400, -PI / 2, 100));
    run(1);
    EXPECT_EQ(PlayerBulletLaser::findTarget(100, 400), nullptr);
    EXPECT_EQ(count(game->playerShots.get()), 0);
}

TEST_F(PlayerBulletTest, TheMissileDetonatesNearTheCentreInItsFortiethFrame) {
    // The outer two start 300 pixels left and right of the middle one and have a longer way; their
    // equal count shows that the flight is the same from both sides.
    struct Case {
        double x, y;
        int frames;
    } cases[] = {{320, 410, 40}, {20, 410, 54}, {620, 410, 54}};
    for (const Case& c : cases) {
        game->playerShots->deleteChildren();
        shoot(new Missile(0, c.x, c.y));
        run(c.frames - 1);
        ASSERT_EQ(count(game->playerShots.get()), 1) << c.x;
        EXPECT_GT(count(game->smoke.get()), 0) << "a trail every frame";
        run(1);
        EXPECT_EQ(count(game->playerShots.get()), 0) << "detonated in frame " << c.frames << " from " << c.x;
    }
    // Straight up from (320, 410): 15 short after 39 frames, so the 40th
    // step of 10 brings it to y 205, inside the window.
    game->playerShots->deleteChildren();
    Missile* straight = shoot(new Missile(0, 320, 410));
    // The y axis points down, so -PI / 2 is straight up, and the trail leaves the opposite way.
    EXPECT_NEAR(straight->angle, -PI / 2, 1e-12);
    EXPECT_NEAR(straight->trailAngle, PI / 2, 1e-12);
    // Speed grows by 0.25 a frame. After 39 frames it is 9.75 and the way covered is 0.25 * (1 + 2
    // + ... + 39) = 195, so y is 410 - 195 = 215.
    run(39);
    EXPECT_NEAR(straight->y, 215.0, 1e-9);
    EXPECT_NEAR(straight->speed, 9.75, 1e-12);
}

TEST_F(PlayerBulletTest, TheDetonationHitsEveryEnemyClearsEnemyShotsAndShakes) {
    // Right on the missile's path, to show that flying over an enemy does no damage, while the
    // other sits in a far corner to show that the blast ignores distance.
    playtest::Target* near = target(320, 200);
    playtest::Target* far = target(20, 20);
    game->enemyShots->add(new playtest::Hazard(100, 100, enemyFrame()));
    game->enemyShots->add(new playtest::Hazard(200, 100, enemyFrame()));
    shoot(new Missile(1, 320, 220));
    run(1);
    EXPECT_TRUE(near->taken.empty()) << "nothing is hit on the way";
    run(20);
    ASSERT_EQ(far->taken.size(), 1u);
    EXPECT_EQ(far->taken[0].amount, 2500);
    EXPECT_EQ(far->taken[0].player, 1);
    // One hit in all, from the detonation.
    EXPECT_EQ(near->taken.size(), 1u);
    EXPECT_EQ(count(game->enemyShots.get()), 0);
    EXPECT_NE(game->background->shakeY, 0);
    bool bigBlast = false;
    // The missile's blast is told from other explosions by its 200 sparks.
    for (Explosion* blast : all<Explosion>(game->highEffects.get())) bigBlast |= blast->numSparcs == 200;
    EXPECT_TRUE(bigBlast);

    // With no enemy it still clears, shakes and explodes.
    game->enemies->deleteChildren();
    // The old blast has to go as well, or the count of one below would include it.
    game->highEffects->deleteChildren();
    game->enemyShots->add(new playtest::Hazard(100, 100, enemyFrame()));
    shoot(new Missile(0, 320, 220));
    run(20);
    EXPECT_EQ(count(game->enemyShots.get()), 0);
    EXPECT_EQ(all<Explosion>(game->highEffects.get()).size(), 1u);
}

}  // namespace
