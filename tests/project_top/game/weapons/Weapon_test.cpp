// Weapons: the volley of every weapon at every power level, its damage
// after the shot kind and the difficulty, the fire interval and the power
// awards.
#include "Weapon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "MathConstants.h"
#include "PlayTest.h"
#include "PlayerBulletDefault.h"
#include "PlayerBulletLaser.h"
#include "PlayerBulletNeutron.h"
#include "PlayerHUD.h"
#include "PlayerHUDBonus.h"

namespace {

// The fixture parks the ship here, so the tests can subtract the position from a shot's and
// compare plain offsets.
constexpr double SHIP_X = 320.0;
constexpr double SHIP_Y = 300.0;

// Parks the ship of a new game at a known point and fires single volleys on demand. volley() calls
// fire() without asking canFire(), so the tests can fire one volley after another without moving
// the clock past the interval.
class WeaponTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        newGame();
        ship().x = SHIP_X;
        ship().y = SHIP_Y;
    }
    PlayerShipDefault& ship() { return *game->players[0]->ship; }
    // The player's shots of one volley of weapon `index` at `power`.
    std::vector<PlayerBullet*> volley(int index, int power) {
        // Leaves only the new volley in the list. Pointers returned by an earlier call must not be
        // used after this.
        game->playerShots->deleteChildren();
        Weapon* weapon = game->players[0]->weapons[index];
        weapon->power = power;
        weapon->fire();
        return all<PlayerBullet>(game->playerShots.get());
    }
    static int totalDamage(const std::vector<PlayerBullet*>& shots) {
        int sum = 0;
        for (const PlayerBullet* shot : shots) sum += shot->damage;
        return sum;
    }
};

// Count and damage dealt on rookie, by power level 0 to 21: the crystals
// deal what the weapon passes on, neutron shots a quarter more (each
// truncated), beams four fifths.
struct LevelCase {
    int count;
    int dealt;
};
// The position in each table is the power level, so all three need 22 entries. Levels 9 to 19 deal
// the same damage, and level 20 makes the jump.
const LevelCase DEFAULT_LEVELS[] = {{1, 100},  {2, 200},  {3, 300},  {3, 300},  {4, 400},  {5, 500},
                                    {5, 600},  {5, 700},  {5, 800},  {5, 1000}, {5, 1000}, {5, 1000},
                                    {5, 1000}, {5, 1000}, {5, 1000}, {5, 1000}, {5, 1000}, {5, 1000},
                                    {5, 1000}, {5, 1000}, {7, 2100}, {7, 2100}};
// Level 4 shows the truncation per shot: two shots of 250 become 312.5 each, cut to 312, which
// makes 624 and not 625.
const LevelCase NEUTRON_LEVELS[] = {{1, 125},  {2, 250},  {3, 375},  {3, 500},  {2, 624},  {3, 750},
                                    {3, 874},  {3, 1000}, {5, 1123}, {5, 1374}, {5, 1374}, {5, 1374},
                                    {5, 1374}, {5, 1374}, {5, 1374}, {5, 1374}, {5, 1374}, {5, 1374},
                                    {5, 1374}, {5, 1374}, {5, 2750}, {5, 2750}};
// The count drops from three to two at level 7 while the damage still rises: two beams of 400 deal
// 320 each, 640 together.
const LevelCase LASER_LEVELS[] = {{1, 80},  {2, 160}, {3, 240}, {3, 320}, {3, 400},  {3, 480}, {3, 560}, {2, 640},
                                  {3, 720}, {3, 800}, {3, 800}, {3, 800}, {3, 800},  {3, 800}, {3, 800}, {3, 800},
                                  {3, 800}, {3, 800}, {3, 800}, {3, 800}, {3, 1920}, {3, 1920}};

TEST_F(WeaponTest, EveryLevelFiresItsVolleyOfShotsAndDamage) {
    const LevelCase* tables[] = {DEFAULT_LEVELS, NEUTRON_LEVELS, LASER_LEVELS};
    for (int index = 0; index < 3; ++index) {
        // Goes one level past 20 to show that power 21 still fires the top volley.
        for (int power = 0; power <= 21; ++power) {
            const auto shots = volley(index, power);
            EXPECT_EQ(int(shots.size()), tables[index][power].count) << "weapon " << index << " level " << power;
            EXPECT_EQ(totalDamage(shots), tables[index][power].dealt) << "weapon " << index << " level " << power;
            for (const PlayerBullet* shot : shots) {
                EXPECT_EQ(shot->player, 0);
                // The number and damage of the shots do not prove their class, so the cast checks
                // it for each weapon index.
                const bool rightKind = index == 0   ? dynamic_cast<const PlayerBulletDefault*>(shot) != nullptr
                                       : index == 1 ? dynamic_cast<const PlayerBulletNeutron*>(shot) != nullptr
                                                    : dynamic_cast<const PlayerBulletLaser*>(shot) != nullptr;
                EXPECT_TRUE(rightKind) << "weapon " << index << " level " << power;
            }
        }
    }
}

TEST_F(WeaponTest, ShotsStartAroundTheShipAndFanOutByTheirAngles) {
    // Level 0: one crystal 25 above the centre; level 1: two parallel ones 16 apart.
    auto shots = volley(0, 0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->x - SHIP_X, 0.0);
    EXPECT_EQ(shots[0]->y - SHIP_Y, -25.0);
    shots = volley(0, 1);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]->x - SHIP_X, -8.0);
    EXPECT_EQ(shots[1]->x - SHIP_X, 8.0);
    // An angle of -PI / 2 points straight up, as y grows downwards. The cast relies on weapon 0
    // firing crystals only.
    EXPECT_EQ(static_cast<PlayerBulletDefault*>(shots[0])->angle, -PI / 2);
    EXPECT_EQ(static_cast<PlayerBulletDefault*>(shots[1])->angle, -PI / 2);

    // The max crystal volley, in row order, in degrees.
    shots = volley(0, 20);
    std::vector<double> degrees;
    for (PlayerBullet* shot : shots) degrees.push_back(static_cast<PlayerBulletDefault*>(shot)->angle * 180 / PI);
    const double expected[] = {-90, -99, -81, -108, -72, -135, -45};
    ASSERT_EQ(degrees.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(degrees[i], expected[i], 1e-9) << "shot " << i;
    // Shot 5 is the one leaning to -135 degrees; it starts 12 left of the ship's centre and level
    // with it.
    EXPECT_EQ(shots[5]->x - SHIP_X, -12.0);
    EXPECT_EQ(shots[5]->y - SHIP_Y, 0.0);

    // Neutron level 8 leans its outer pair by pi/96 and its inner pair by pi/150.
    shots = volley(1, 8);
    const double leans[] = {-PI / 96, PI / 96, -PI / 150, PI / 150, 0.0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(static_cast<PlayerBulletNeutron*>(shots[i])->angle, -PI / 2 + leans[i], 1e-12) << "shot " << i;
    }
    EXPECT_EQ(shots[0]->x - SHIP_X, -20.0);
    EXPECT_EQ(shots[0]->y - SHIP_Y, 5.0);

    // Laser level 7: exactly two beams of 400, no centre beam.
    shots = volley(2, 7);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(static_cast<PlayerBulletLaser*>(shots[0])->level, 2);
    EXPECT_EQ(shots[0]->y - SHIP_Y, 10.0);
}

TEST_F(WeaponTest, CrystalsAccelerateAndNeutronsFlyAtFourteen) {
    volley(0, 2);
    game->players[0]->weapons[1]->power = 0;
    // Fired by hand because another call to volley() would clear the crystals. The list then holds
    // the three crystals at 0 to 2 and the neutron shot at 3, which the index test below relies
    // on.
    game->players[0]->weapons[1]->fire();
    const auto before = all<PlayerBullet>(game->playerShots.get());
    // The shots move in place, so their starting points have to be copied before the first frame.
    std::vector<std::pair<double, double>> start;
    for (PlayerBullet* shot : before) start.emplace_back(shot->x, shot->y);
    run(1);
    for (size_t i = 0; i < before.size(); ++i) {
        const double moved = std::hypot(before[i]->x - start[i].first, before[i]->y - start[i].second);
        EXPECT_NEAR(moved, i < 3 ? 1.0 : 14.0, 1e-9) << "shot " << i;
    }
    run(9);  // the crystals' first ten frames: 1 + 2 + ... + 10
    // Measured from the start, so the frame already run counts as well. Shot 0 flies straight up,
    // which makes the change in y its whole path.
    EXPECT_NEAR(start[0].second - before[0]->y, 55.0, 1e-9);
}

TEST_F(WeaponTest, VeteranHalvesTheDamageWhileThePictureFollowsTheNominalDamage) {
    // Set before the game is made anew, so that the new game runs at this difficulty from its
    // start.
    app->config.difficulty = 1;
    delete game;
    newGame();
    struct Case {
        PlayerBullet* shot;
        int dealt;
    };
    auto* crystal = new PlayerBulletDefault(0, 100, 100, -PI / 2, 200);
    // Half of 150 is 75, and a quarter more makes 93.75, truncated to 93. The beam of 400 goes to
    // 200 and then four fifths of that, 160.
    const Case cases[] = {
        {new PlayerBulletNeutron(0, 100, 100, -PI / 2, 150), 93},
        {new PlayerBulletDefault(0, 100, 100, -PI / 2, 300), 150},
        {new PlayerBulletLaser(0, 100, 100, -PI / 2, 400), 160},
        {crystal, 100},
    };
    for (const Case& c : cases) {
        game->playerShots->add(c.shot);
        EXPECT_EQ(c.shot->damage, c.dealt);
    }
    // This crystal deals 100 but was made with 200, and it still shows the double crystal.
    EXPECT_EQ(crystal->pSurface, app->surfaceForAngle(-PI / 2, app->bmp_crystalDouble));
}

TEST_F(WeaponTest, TheIntervalRunsOnTheGameClockAndEachWeaponKeepsItsOwn) {
    const double intervals[] = {0.15, 0.19, 0.11};
    for (int index = 0; index < 3; ++index) {
        Weapon* weapon = game->players[0]->weapons[index];
        // Every weapon starts from the same time again. If they shared one timer, the second would
        // be refused here, because the first has already pushed its next shot to 10.15.
        game->time = 10.0;
        EXPECT_TRUE(weapon->canFire()) << "never fired";
        weapon->fire();
        EXPECT_EQ(weapon->nextFireTime, 10.0 + intervals[index]);
        game->time = 10.0 + intervals[index] - 0.01;
        EXPECT_FALSE(weapon->canFire());
        // Takes the stored time itself, so the comparison is exact and shows that the limit is
        // inclusive.
        game->time = weapon->nextFireTime;
        EXPECT_TRUE(weapon->canFire()) << "exactly at the time";
    }
}

TEST_F(WeaponTest, RaisingThePowerPaysFirepowerAndMaxPowerOnReachingTwenty) {
    // Below and above 20 the award is 1000 times the new level: 1000 for reaching 1 and 21000 for
    // reaching 21. Going from 18 to 21 skips over 20 and still pays the flat 100000.
    struct Case {
        int from;
        int n;
        const char* caption;
        int points;
    } cases[] = {{0, 1, "firepower", 1000},
                 {19, 1, "max power!", 100000},
                 {20, 1, "firepower", 21000},
                 {18, 3, "max power!", 100000}};
    for (const Case& c : cases) {
        Weapon* weapon = game->players[0]->weapons[0];
        weapon->power = c.from;
        // The cases share one player, whose score keeps growing, so each award is measured as a
        // difference.
        const int before = game->players[0]->score;
        weapon->addPower(c.n);
        EXPECT_EQ(weapon->power, c.from + c.n);
        EXPECT_EQ(game->players[0]->score - before, c.points) << c.from << " + " << c.n;
        // The newest bonus is expected at the tail of the player's HUD list.
        auto* item = static_cast<PlayerHUDBonus*>(game->huds[0]->items.tail);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->caption.c_str(), c.caption);
    }
}

}  // namespace
