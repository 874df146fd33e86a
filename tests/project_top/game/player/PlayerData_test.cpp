// A player's record: score and extra lives, kills and their awards, food,
// coins, weapon switches and lost lives with and without sharing.
#include "PlayerData.h"

#include <gtest/gtest.h>

#include "ExpectFatal.h"
#include "PlayTest.h"
#include "PlayerHUD.h"
#include "PlayerHUDBonus.h"
#include "Weapon.h"

namespace {

// Drives player records inside a game object and checks what a call leaves behind in the record,
// the partner's record, the game's state and the HUD's award list. Tests of plain bookkeeping
// start from newGame, where no player has joined; those about lost lives and kills start from
// inPlay with one or two players. Time moves either by running frames of 0.04 s or by setting
// game->time and calling process by hand. Award lists grow through a test, so a later check sees
// the earlier items too.
class PlayerDataTest : public PlayTest {
protected:
    // The award items the player's HUD holds, captions and points.
    std::vector<std::pair<std::string, int>> awards(int player) {
        std::vector<std::pair<std::string, int>> found;
        for (BasicLink* node = game->huds[player]->items.head; node != nullptr; node = node->next) {
            // The cast is unchecked: it holds as long as nothing but PlayerHUDBonus is linked into
            // items.
            auto* item = static_cast<PlayerHUDBonus*>(node);
            found.emplace_back(item->caption.c_str(), item->points);
        }
        return found;
    }
};

TEST_F(PlayerDataTest, ANewRecordStartsWithThreeLivesAndTheDefaultWeaponAtLevelZero) {
    newGame();
    const PlayerData& p = *game->players[0];
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.nextExtraLife, 1000000);
    EXPECT_EQ(p.currentWeapon, p.weapons[0]);
    EXPECT_EQ(p.currentWeapon->power, 0);
    EXPECT_FALSE(p.hasJoined());
    EXPECT_FALSE(p.isActive());
}

TEST_F(PlayerDataTest, EveryMillionGivesALifeAndItsAwardAlsoSeveralAtOnce) {
    newGame();
    PlayerData& p = *game->players[0];
    // One point short of the first mark; the next point lands exactly on 1000000, which already
    // counts as reached. The award then adds its own points: 1000000 + 50000 = 1050000.
    p.addScore(999999);
    EXPECT_EQ(p.lives, 3);
    p.addScore(1);
    EXPECT_EQ(p.lives, 4);
    EXPECT_EQ(p.score, 1050000);
    EXPECT_EQ(p.nextExtraLife, 2000000);
    EXPECT_EQ(awards(0), (std::vector<std::pair<std::string, int>>{{"extra life!", 50000}}));

    PlayerData& q = *game->players[1];
    // Passes the marks at 1, 2 and 3 million in one call: 3 + 3 lives, and 3000000 + 3 * 50000 =
    // 3150000, still under the next mark.
    q.addScore(3000000);
    EXPECT_EQ(q.lives, 6);
    EXPECT_EQ(q.score, 3150000);
    EXPECT_EQ(q.nextExtraLife, 4000000);
    EXPECT_EQ(awards(1).size(), 3u);
}

TEST_F(PlayerDataTest, FoodTurnsIntoMissilesAndCoinsIntoTreasure) {
    newGame();
    PlayerData& p = *game->players[0];
    // A missile takes 25 food: 24 leaves the stock at 0, and one more adds a missile and empties
    // the counter.
    p.addFood(24);
    EXPECT_EQ(p.missiles, 0);
    p.addFood(1);
    EXPECT_EQ(p.missiles, 1);
    EXPECT_EQ(p.food, 0);
    p.addFood(20);
    p.addFood(10);  // a roast chicken: the surplus is dropped
    EXPECT_EQ(p.missiles, 2);
    EXPECT_EQ(p.food, 0);

    // The 100th coin is the one that pays; 99 leave the score untouched.
    for (int i = 0; i < 99; ++i) p.addCoins(1);
    EXPECT_EQ(p.score, 0);
    p.addCoins(1);
    EXPECT_EQ(p.coins, 0);
    EXPECT_EQ(p.score, 75000);
    EXPECT_EQ(awards(0), (std::vector<std::pair<std::string, int>>{{"treasure", 75000}}));
}

TEST_F(PlayerDataTest, SwitchingKeepsThePowerAndTheSameWeaponAddsALevel) {
    newGame();
    PlayerData& p = *game->players[0];
    // Weapon 0 is already in hand, so choosing it again raises its power from 0 to 1.
    p.switchWeapon(0);
    EXPECT_EQ(p.currentWeapon->power, 1);
    EXPECT_EQ(awards(0), (std::vector<std::pair<std::string, int>>{{"firepower", 1000}}));
    // A different weapon takes over the power of 1 without gaining a level, and the one put away
    // keeps its own.
    p.switchWeapon(2);
    EXPECT_EQ(p.currentWeapon, p.weapons[2]);
    EXPECT_EQ(p.currentWeapon->power, 1);
    EXPECT_EQ(p.weapons[0]->power, 1);
    EXPECT_JOV_FATAL_TEXT(p.switchWeapon(3), "index>=0 && index<MAXWEAPONS");
}

TEST_F(PlayerDataTest, ALostLifeHalvesThePowerInHandAndTheShipReturnsAfterTheWait) {
    inPlay(1);
    PlayerData& p = *game->players[0];
    // A level on a weapon not in hand shows that the loss touches the current one alone, where 7 /
    // 2 rounds down to 3.
    p.weapons[1]->power = 9;
    p.currentWeapon->power = 7;
    p.loseLife();
    p.loseLife();  // a second hit in the same frame costs nothing
    EXPECT_EQ(p.lives, 2);
    EXPECT_EQ(p.currentWeapon->power, 3);
    EXPECT_EQ(p.weapons[1]->power, 9);
    EXPECT_EQ(p.state, unsigned(PlayerData::STATE_WAITING));
    EXPECT_EQ(count(game->highEffects.get()), 2);
    // At 0.04 s a frame the 38th frame reaches 1.52 s, so the wait must end between 1.48 s and
    // 1.52 s.
    run(37);  // 1.48 s
    EXPECT_EQ(p.state, unsigned(PlayerData::STATE_WAITING));
    run(1);
    EXPECT_EQ(p.state, unsigned(PlayerData::STATE_PLAYING));
    EXPECT_EQ(p.ship->y, 450.0);  // back from y 500, eased half way to 400
}

TEST_F(PlayerDataTest, TheLastLifeBorrowsFromAPartnerWithTwoAndTheBorrowerHoldsOne) {
    // The three ways it can go: the partner can spare one of two lives, the partner holds just its
    // last one, or sharing is off, when even three lives lend nothing.
    struct Case {
        bool shared;
        int partnerLives;
        bool borrowed;
    } cases[] = {{true, 2, true}, {true, 1, false}, {false, 3, false}};
    for (const Case& c : cases) {
        app->config.bSharedLives = c.shared;
        inPlay(2);
        PlayerData& p = *game->players[0];
        PlayerData& partner = *game->players[1];
        p.lives = 1;
        partner.lives = c.partnerLives;
        p.loseLife();
        if (c.borrowed) {
            EXPECT_EQ(p.state, unsigned(PlayerData::STATE_WAITING));
            // The last life is spent and replaced by the borrowed one, so the count stands at 1
            // again while the partner drops from 2 to 1.
            EXPECT_EQ(p.lives, 1);
            EXPECT_EQ(partner.lives, 1);
            EXPECT_EQ(partner.score, 50000);
            EXPECT_EQ(awards(1), (std::vector<std::pair<std::string, int>>{{"life assist", 50000}}));
        } else {
            EXPECT_EQ(p.state, unsigned(PlayerData::STATE_OUT));
            EXPECT_EQ(partner.lives, c.partnerLives);
            EXPECT_GE(p.lives, 0);
        }
        EXPECT_EQ(game->countActivePlayers(), c.borrowed ? 2 : 1);
        // With the borrower out, the partner is still active and keeps the game going.
        EXPECT_NE(game->state, unsigned(GameController::STATE_GAME_OVER));
        // Each case needs a game of its own; the null keeps the deleted pointer from being used
        // after the loop.
        delete game;
        game = nullptr;
    }
}

TEST_F(PlayerDataTest, TheLastActivePlayerOutEndsTheGame) {
    // Sharing is on, yet with one player joined nobody can lend a life, so the game must end.
    app->config.bSharedLives = true;
    inPlay(1);
    PlayerData& p = *game->players[0];
    p.lives = 1;
    p.loseLife();
    EXPECT_EQ(p.state, unsigned(PlayerData::STATE_OUT));
    EXPECT_EQ(game->state, unsigned(GameController::STATE_GAME_OVER));
}

TEST_F(PlayerDataTest, AStreakOfThreeKillsPaysAMultiKillOnceASecondAfterTheLast) {
    inPlay(1);
    PlayerData& p = *game->players[0];
    // Puts the early bird mark 110 s before the first kill, so that award stays out of the list
    // compared below.
    game->earlyBirdTime = -100.0;
    for (double t : {10.0, 10.5, 11.0}) {
        game->time = t;
        p.onEnemyKilled();
    }
    // Exactly 1 s after the last kill at 11.0 the streak is still open; it pays at 12.01, and the
    // second process call there must not pay again.
    game->time = 12.0;
    p.process();
    EXPECT_TRUE(awards(0).empty());
    game->time = 12.01;
    p.process();
    p.process();
    EXPECT_EQ(awards(0), (std::vector<std::pair<std::string, int>>{{"multi kill", 300}}));
    EXPECT_EQ(p.kills, 3);

    // Two kills are too few for the award: the streak is closed without pay, and the list still
    // holds the one item from before.
    for (double t : {20.0, 20.5}) {
        game->time = t;
        p.onEnemyKilled();
    }
    game->time = 22.0;
    p.process();
    EXPECT_EQ(p.killStreak, 0);
    EXPECT_EQ(awards(0).size(), 1u);
}

TEST_F(PlayerDataTest, EarlyBirdInAnyGameFirstKillOnlyWithTwoPlayers) {
    for (int joined : {1, 2}) {
        inPlay(joined);
        game->system = 2;
        game->earlyBirdTime = 5.0;
        // 2.99 s after the mark at 5.0, still early enough for the award.
        game->time = 7.99;
        game->players[0]->onEnemyKilled();
        // The second kill at the same moment must add nothing, as both awards go to the first one.
        game->players[0]->onEnemyKilled();
        std::vector<std::pair<std::string, int>> expected{{"early bird", 14000}};
        if (joined == 2) expected.push_back({"first kill", 7000});
        EXPECT_EQ(awards(0), expected) << joined << " players";
        EXPECT_EQ(game->earlyBirdTime, 0.0);
        delete game;
        game = nullptr;
    }
}

}  // namespace
