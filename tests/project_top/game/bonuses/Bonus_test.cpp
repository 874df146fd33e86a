// The pickups alone in a game: how each moves and leaves, what each gives
// its collector, and the teamplay award.
#include "Bonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BonusChickenLeg.h"
#include "BonusCoin.h"
#include "BonusPowerUp.h"
#include "BonusRoastChicken.h"
#include "BonusSwitchWeapon.h"
#include "EnemyPlayTest.h"
#include "Weapon.h"

namespace {

// Starts every test with a two-player game. Tests that need another number of ships call play
// again, and with 0 nothing can pick a bonus up by flying into it.
class BonusTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        play(2);
    }
    // The game's list takes the bonus over and deletes it once it is spent, so the returned
    // pointer is good only until the frame in which that happens.
    template <class T>
    T* drop(T* bonus) {
        game->bonuses->add(bonus);
        return bonus;
    }
    PlayerShip* ship(int player) { return game->players[player]->ship; }
};

TEST_F(BonusTest, ACoinBouncesWithHalfItsSpeedUntilItRestsOnTheFloor) {
    play(0);  // no ship to pick it up
    BonusCoin* coin = drop(new BonusCoin(320, 440));
    coin->vx = 0.0;
    coin->vy = -10.0;
    int bounces = 0;
    int frames = 0;
    // The list deletes the coin in the frame it comes to rest.
    for (; frames < 1000; ++frames) {
        // Copied before the frame runs, because the coin may be deleted in it and could not be
        // read afterwards.
        const double y = coin->y;
        const double vy = coin->vy;
        run(1);
        // The frame moves the coin by the speed it had beforehand, so the landing can be told from
        // the old values: from 455 with a speed of 8 it would reach 463, past 460, and turn back
        // at -4.
        const bool landed = y + vy > 460.0;
        if (count(game->bonuses.get()) == 0) {
            EXPECT_TRUE(landed);
            // A landing slower than 0.5 ends the coin instead of bouncing it.
            EXPECT_LT(std::fabs(vy), 0.5);
            break;
        }
        EXPECT_DOUBLE_EQ(coin->x, 320.0);
        if (landed) {
            ++bounces;
            EXPECT_DOUBLE_EQ(coin->vy, -std::fabs(vy) * 0.5);
        }
    }
    EXPECT_GE(bounces, 3);
    // Shows that the loop ended because the coin was gone and not because the frames ran out.
    EXPECT_LT(frames, 1000);

    // Sideways it turns back inside the playfield.
    BonusCoin* left = drop(new BonusCoin(2, 200));
    left->vx = -4.0;
    run(1);
    EXPECT_EQ(left->vx, 4.0);
    BonusCoin* right = drop(new BonusCoin(638, 200));
    right->vx = 4.0;
    run(1);
    EXPECT_EQ(right->vx, -4.0);
}

TEST_F(BonusTest, ALegComesToRestKeepsItsAngleAndLeavesTenTo59FramesLater) {
    play(0);  // no ship to pick it up
    BonusChickenLeg* leg = drop(new BonusChickenLeg(320, 455));
    leg->vx = 1.0;
    leg->vy = 0.2;
    leg->spin = 0.3;
    int frames = 0;
    // The timer stays 0 while the leg moves and is set when it comes to rest, which makes it the
    // sign to wait for.
    while (leg->timer == 0 && frames < 1000) {
        run(1);
        ++frames;
    }
    ASSERT_GT(leg->timer, 0);
    EXPECT_GE(leg->timer, 10);
    EXPECT_LT(leg->timer, 60);
    EXPECT_EQ(leg->spin, 0.0);
    const double angle = leg->angle;
    const int left = leg->timer;
    // Stops one frame short: with a timer of 25 the leg is still there after 24 frames and gone
    // after the 25th.
    run(left - 1);
    ASSERT_EQ(count(game->bonuses.get()), 1);
    EXPECT_EQ(leg->angle, angle);
    EXPECT_EQ(leg->pSurface, app->surfaceForAngle(angle, app->bmp_chickenLeg));
    run(1);
    EXPECT_EQ(count(game->bonuses.get()), 0);
}

TEST_F(BonusTest, AnUncollectedPowerUpLeavesOnceBelow500) {
    play(0);  // no ship to pick it up
    BonusPowerUp* up = drop(new BonusPowerUp(320, 490, false));
    EXPECT_GE(up->fallSpeed, 2.0);
    EXPECT_LE(up->fallSpeed, 6.0);
    // The starting speed varies between 2 and 6, so it is fixed here to make the positions exact.
    up->fallSpeed = 6.0;
    run(1);
    EXPECT_EQ(count(game->bonuses.get()), 1) << "at 496";
    run(1);
    EXPECT_EQ(count(game->bonuses.get()), 0) << "at 502";
}

TEST_F(BonusTest, ACharityPowerUpIsRefusedByAWeaponAbovePowerTwo) {
    play(1);
    Weapon* weapon = game->players[0]->currentWeapon;
    weapon->power = 3;
    // A value that no pickup writes, since a pickup stores the game time. Still finding it
    // afterwards shows that the refusal left no trace.
    game->players[0]->lastBonusTime = -1.0;
    BonusPowerUp* up = drop(new BonusPowerUp(320, 200, true));
    up->collect(ship(0));
    EXPECT_FALSE(up->bDeletePending);
    EXPECT_EQ(weapon->power, 3);
    EXPECT_EQ(game->players[0]->lastBonusTime, -1.0);
    run(1);
    EXPECT_GT(up->y, 200.0) << "it falls on";

    weapon->power = 2;
    // The power-up is still falling after the refusal, and the same object is offered again once
    // the weapon qualifies.
    run(3);
    up->collect(ship(0));
    EXPECT_TRUE(up->bDeletePending);
    EXPECT_EQ(weapon->power, 3);
    EXPECT_EQ(game->players[0]->lastBonusTime, game->time);
    const auto effects = all<Sprite>(game->lowEffects.get());
    // Counted by picture, because the list may hold other sprites as well.
    EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                            [&](Sprite* sprite) { return sprite->pSurface == app->bmp_smokeBubble->getSurf(0); }),
              1)
        << "a bubble";
}

TEST_F(BonusTest, EachKindGivesItsPointsAndFood) {
    PlayerData* data = game->players[1].get();
    drop(new BonusCoin(100, 100))->collect(ship(1));
    EXPECT_EQ(data->score, 1750);
    EXPECT_EQ(data->coins, 1);
    drop(new BonusChickenLeg(100, 100))->collect(ship(1));
    // Totals run on from one pickup to the next: 1750 for the coin, 250 more for the leg and 10000
    // for the roast, which also adds 10 food to the leg's 1.
    EXPECT_EQ(data->score, 2000);
    EXPECT_EQ(data->food, 1);
    drop(new BonusRoastChicken(100, 100))->collect(ship(1));
    EXPECT_EQ(data->score, 12000);
    EXPECT_EQ(data->food, 11);

    // The weapon award grows with the system.
    for (int system : {0, 10}) {
        game->system = system;
        const int before = data->score;
        // Picks a weapon that is not the current one, so that the pickup really switches.
        const int weapon = data->currentWeapon == data->weapons[1] ? 2 : 1;
        drop(new BonusSwitchWeapon(100, 100, weapon))->collect(ship(1));
        // System 0 gives 2000 and system 10 gives 2000 * 11 = 22000.
        EXPECT_EQ(data->score - before, 2000 * (system + 1)) << system;
        EXPECT_EQ(data->currentWeapon, data->weapons[weapon]);
    }
}

TEST_F(BonusTest, TeamplayPaysBothPlayersOnlyForCloseTeamPickups) {
    struct Case {
        std::string name;
        int frames;  // between the two pickups, 0.04 s each
        bool laterIsPowerUp;
        int active;
        double distance;
        bool paid;
    };
    // The first case meets every condition and each later one breaks a single one. The time limit
    // lies somewhere between 5 frames (0.2 s) and 8 frames (0.32 s).
    const Case cases[] = {
        {"0.2 s apart", 5, true, 2, 100, true},
        {"0.32 s apart", 8, true, 2, 100, false},
        {"the later pickup a coin", 5, false, 2, 100, false},
        {"one player", 5, true, 1, 100, false},
        {"ships never apart", 5, true, 2, 64, false},
    };
    for (const Case& c : cases) {
        play(c.active);
        // With one player, the same ship makes both pickups.
        const int second = c.active == 2 ? 1 : 0;
        // The clock has to leave 0 first, because a lastBonusTime of 0 is read below as cleared by
        // a payment.
        run(10);
        ASSERT_GT(game->time, 0.0);
        drop(new BonusCoin(100, 100))->collect(ship(second));
        run(c.frames);
        // Taken after the first pickup's own points, so that a later gain can come only from the
        // award.
        const int before = game->players[second]->score;
        game->maxShipDistance = c.distance;
        if (c.laterIsPowerUp) {
            drop(new BonusPowerUp(100, 100, false))->collect(ship(0));
        } else {
            drop(new BonusCoin(100, 100))->collect(ship(0));
        }
        // Paying clears the first player's time, so the pair pays once.
        EXPECT_EQ(game->players[0]->lastBonusTime == 0.0, c.paid) << c.name;
        // With one player the score also contains the second pickup's own points, so the
        // difference would not show the award alone.
        if (second == 1) {
            EXPECT_EQ(game->players[1]->score - before, c.paid ? Bonus::TEAMPLAY_POINTS : 0) << c.name;
        }
    }
}

}  // namespace
