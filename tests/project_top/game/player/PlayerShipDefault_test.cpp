// The fighter under scripted keys and mouse: inertia, bank, the box,
// respawn and shield, fire and missile on the key's down edge, recoil, and
// its contacts with enemies and enemy shots.
#include "PlayerShipDefault.h"

#include <gtest/gtest.h>

#include "KeyCodes.h"
#include "Missile.h"
#include "PlayTest.h"
#include "Weapon.h"

namespace {

// Plays scripted keys and mouse motion into a game frame by frame and reads the ships afterwards.
// Input is scheduled by absolute frame number, so a test that has run 30 frames must script its
// next key at frame 30 or later. Movement goes through a target that the box limits, and the drawn
// position eases towards that target. Firing shows in the player's shot count, the stock of
// missiles and the recoil added to the ship's y.
class PlayerShipTest : public PlayTest {
protected:
    PlayerShipDefault& ship(int player) { return *game->players[player]->ship; }
    // Runs frames and gathers a value of the ship after each.
    template <class F>
    std::vector<double> trace(int frames, F&& value) {
        // Holds one value per frame, taken after the frame has run, so index 0 is the state after
        // the first step.
        std::vector<double> seen;
        driver->step(game, frames, [&](int) { seen.push_back(value()); });
        return seen;
    }
};

TEST_F(PlayerShipTest, InertiaBuildsToTenAndFrictionTakesItBackOneAFrame) {
    inPlay(2);
    PlayerShipDefault& s = ship(1);
    // The key is down in frames 0 to 6: speed grows by 2 a frame, meets the limit of 10 in the
    // fifth and stays there. From frame 7 on it loses 1 a frame, ending at -5.
    driver->holdKey(0, 7, DIK_A);
    const auto vx = trace(12, [&] { return double(s.vx); });
    EXPECT_EQ(vx, (std::vector<double>{-2, -4, -6, -8, -10, -10, -10, -9, -8, -7, -6, -5}));
    // Held long enough to push the target against the left side of the box, where it must stop.
    driver->holdKey(12, 40, DIK_A);
    run(52);
    EXPECT_EQ(s.targetX, s.boundsLeft);
    EXPECT_EQ(s.boundsLeft, 20);
}

TEST_F(PlayerShipTest, TheMouseStepBanksPlayerOneTwiceAsFast) {
    inPlay(2);
    driver->holdKey(0, 4, DIK_LEFT);
    driver->holdKey(0, 4, DIK_A);
    std::vector<double> first, second;
    // The keys are down in frames 0 to 3. Player one reaches the stop at 0 in the second frame,
    // player two in the fourth; after release both come back by one a frame.
    driver->step(game, 7, [&](int) {
        first.push_back(ship(0).bank);
        second.push_back(ship(1).bank);
    });
    EXPECT_EQ(first, (std::vector<double>{1, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(second, (std::vector<double>{3, 2, 1, 0, 1, 2, 3}));
    // The picture follows the bank: the last value was 3, so frame 3 is shown.
    EXPECT_EQ(ship(0).pSurface, app->bmp_fighter[0]->getSurf(3));
}

TEST_F(PlayerShipTest, ARespawnStartsBelowAndEasesUpWithItsShield) {
    inPlay(1);
    PlayerShipDefault& s = ship(0);
    // Read before any frame has run: the ship stands 100 below its target of 400, and each frame
    // halves the rest, 100 to 50 to 25 to 12.5.
    EXPECT_EQ(s.y, 500.0);
    EXPECT_EQ(s.protection, 50);
    const auto y = trace(3, [&] { return s.y; });
    EXPECT_EQ(y, (std::vector<double>{450.0, 425.0, 412.5}));
    EXPECT_EQ(s.x, 214.0);
    EXPECT_EQ(s.protection, 47);
    EXPECT_EQ(ship(1).targetX, 427);
}

TEST_F(PlayerShipTest, FireActsOnTheDownEdgeOnceTheIntervalHasPassed) {
    inPlay(1);
    run(30);
    PlayerData& p = *game->players[0];
    driver->holdKey(30, 10, DIK_SPACE);  // held for 10 frames: one volley
    driver->holdKey(44, 1, DIK_SPACE);   // long after: fires
    driver->holdKey(46, 1, DIK_SPACE);   // 0.08 s after that: lost
    driver->holdKey(48, 1, DIK_SPACE);   // 0.16 s after it: fires
    std::vector<int> volleys;
    // Taken before the volley, because the expected y is one easing step from here plus the gun's
    // push of 10.
    const double settledY = ship(0).y;
    driver->step(game, 20, [&](int frame) {
        volleys.push_back(p.shots);
        if (frame == 30) {
            EXPECT_NEAR(ship(0).y, (400 + settledY) / 2 + 10, 1e-9) << "recoil";
        }
    });
    // Frames 30 to 49.
    EXPECT_EQ(volleys[0], 1);
    // Index i is frame 30 + i. Index 13 is frame 43, after the long hold; 14 is the press at 44;
    // 16 is the lost press at 46; 18 is the one at 48.
    EXPECT_EQ(volleys[13], 1);
    EXPECT_EQ(volleys[14], 2);
    EXPECT_EQ(volleys[16], 2);
    EXPECT_EQ(volleys[18], 3);
}

// A held button fires once; let go and pressed again between two frames,
// however quickly, it fires again, from the keyboard as from the mouse.
TEST_F(PlayerShipTest, AReleaseAndPressBetweenTwoFramesFiresAgain) {
    inPlay(1);
    run(30);
    PlayerData& p = *game->players[0];
    driver->keyDown(30, DIK_SPACE);
    // Up and down fall in the same frame, so the key is down in frames 39 and 40 alike; comparing
    // its state frame by frame would miss the new press.
    driver->keyUp(40, DIK_SPACE);
    driver->keyDown(40, DIK_SPACE);
    driver->keyUp(45, DIK_SPACE);
    driver->mouseButtonDown(50, 0);
    driver->mouseButtonUp(60, 0);
    driver->mouseButtonDown(60, 0);
    driver->mouseButtonUp(65, 0);
    std::vector<int> volleys;
    driver->step(game, 40, [&](int) { volleys.push_back(p.shots); });
    // Frames 30 to 69.
    EXPECT_EQ(volleys[9], 1) << "held: one shot";
    EXPECT_EQ(volleys[10], 2) << "the key pressed again";
    EXPECT_EQ(volleys[29], 3) << "held: one shot";
    EXPECT_EQ(volleys[30], 4) << "the button pressed again";
    EXPECT_EQ(volleys[39], 4);
}

TEST_F(PlayerShipTest, TheMissileNeedsStockAndFiresWithTheGunInOneFrame) {
    inPlay(1);
    run(30);
    // The stock is empty here, so the press must launch nothing and leave the three missile flags
    // unset.
    driver->holdKey(30, 1, DIK_RETURN);
    run(2);
    EXPECT_EQ(count(game->playerShots.get()), 0);
    EXPECT_FALSE(game->bMissileInWave || game->bMissileInSystem || game->bMissileInGame);

    game->players[0]->missiles = 1;
    const double before = ship(0).y;
    driver->keyDown(32, DIK_RETURN);
    driver->keyDown(32, DIK_SPACE);
    run(1);
    // One easing step plus 20 in all, though the gun fires too and gives 10 when fired alone.
    EXPECT_NEAR(ship(0).y, (ship(0).targetY + before) / 2 + 20, 1e-9);
    // Counted by type, since the gun's volley fired in the same frame may lie in this list as
    // well.
    EXPECT_EQ(all<Missile>(game->playerShots.get()).size(), 1u);
    EXPECT_EQ(game->players[0]->missiles, 0);
    EXPECT_TRUE(game->bMissileInWave && game->bMissileInSystem && game->bMissileInGame);
    EXPECT_EQ(game->players[0]->shots, 1);
}

TEST_F(PlayerShipTest, TheMouseMovesPlayerOneAndTheBoxCutsALargeMotion) {
    inPlay(2);
    run(1);
    driver->moveMouse(1, 30, 0);
    run(1);
    EXPECT_EQ(ship(0).targetX, 214 + 30);
    EXPECT_EQ(ship(1).targetX, 427);
    // Far beyond the box to the right and upwards: the target stops at its corner, 620 and 80.
    driver->moveMouse(2, 2000, -2000);
    run(1);
    EXPECT_EQ(ship(0).targetX, 620);
    EXPECT_EQ(ship(0).targetY, 80);
    driver->mouseButtonDown(3, 0);
    run(1);
    EXPECT_EQ(game->players[0]->shots, 1) << "the left button fires";
}

TEST_F(PlayerShipTest, EnemiesAndTheirShotsCostALifeOnceTheShieldIsDown) {
    app->config.bSharedLives = false;
    inPlay(1);
    PlayerShipDefault& s = ship(0);
    // Stands at the ship's resting place but joins the game only after the shield is gone, so the
    // frames before cannot touch it.
    auto* enemy = new playtest::Target(214, 400, enemyFrame());
    auto* harmless = new playtest::Target(214, 400, enemyFrame());
    harmless->harmless = true;
    game->enemies->add(harmless);
    // The shield loses one a frame: 50 - 40 = 10, and ten more frames bring it to 0.
    run(40);
    EXPECT_EQ(harmless->shipContacts, 0) << "not tested during the shield";
    EXPECT_EQ(s.protection, 10);
    run(10);
    EXPECT_EQ(s.protection, 0);
    EXPECT_GT(harmless->shipContacts, 0);
    EXPECT_EQ(game->players[0]->lives, 3) << "a harmless enemy costs nothing";

    game->enemies->add(enemy);
    auto* shot = new playtest::Hazard(214, 400, enemyFrame());
    game->enemyShots->add(shot);
    run(1);
    // Both contacts are still registered below, but the first to strike sends the player into
    // waiting, so lives go from 3 to 2 and not to 1.
    EXPECT_EQ(game->players[0]->lives, 2) << "two hits in one frame cost one life";
    EXPECT_EQ(enemy->shipContacts, 1);
    EXPECT_EQ(shot->hits, 1);
    EXPECT_EQ(game->players[0]->state, unsigned(PlayerData::STATE_WAITING));
}

}  // namespace
