// The controller's own awards: mystery, charity and the per-wave resets at a
// wave's start; efficiency and destroyer at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BonusPowerUp.h"
#include "GameController.h"
#include "PlayTest.h"
#include "PlayerHUD.h"
#include "PlayerHUDBonus.h"
#include "Weapon.h"

namespace {

// Sets up a fresh game with chosen players, writes the wave, system and counters the awards depend
// on, then calls the controller's start or end of wave award method directly instead of playing a
// wave. Results are read back from scores, lives, the bonus list and the HUD captions. The table
// tests build and delete one game per row, so no score or caption carries over; play() has to come
// first, since it creates the game whose fields are then set, and captions must be read before
// that game is deleted.
class WaveAwardsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        app->bmp_atom = chain(1, 12, 12);
    }
    // A game with these players active (a player left out has not joined).
    void play(bool first, bool second) {
        newGame();
        // STATE_WAITING already counts as active, so no frame has to run and no ship has to fly
        // before the awards are given.
        if (first) game->players[0]->setState(PlayerData::STATE_WAITING, 0.0);
        if (second) game->players[1]->setState(PlayerData::STATE_WAITING, 0.0);
    }
    // The captions a player's HUD was handed, oldest first.
    std::vector<std::string> captions(int player) const {
        std::vector<std::string> found;
        for (BasicLink* node = game->huds[player]->items.head; node != nullptr; node = node->next) {
            // The cast is unchecked and holds only while a HUD's items are all PlayerHUDBonus.
            // Each caption is copied into a std::string, so the result does not depend on the game
            // staying alive.
            found.push_back(static_cast<PlayerHUDBonus*>(node)->caption.c_str());
        }
        return found;
    }
    using Captions = std::vector<std::string>;
};

TEST_F(WaveAwardsTest, TheEndOfAWavePaysEfficiencyAndDestroyerUnlessAMissileFlew) {
    struct Case {
        const char* what;
        bool second;  // player 2 active
        bool missile;
        int kills1, shots1, kills2, shots2;
        int score1, score2;
        Captions captions1, captions2;
    };
    // Efficiency needs at least one kill and no more shots than kills, and pays 15000. Destroyer
    // adds 10000 for outkilling an active rival who has at least one kill: 5 kills with 5 shots
    // against 2 kills gives 15000 + 10000 = 25000. The missile row would otherwise earn player 1
    // both awards, and in the last row player 2's 1 kill and 1 shot would earn efficiency had that
    // player joined.
    const Case cases[] = {
        {"kills by ramming alone", false, false, 3, 0, 0, 0, 15000, 0, {"efficiency"}, {}},
        {"one volley for every kill", false, false, 5, 5, 0, 0, 15000, 0, {"efficiency"}, {}},
        {"one volley too many", false, false, 4, 5, 0, 0, 0, 0, {}, {}},
        {"no kill, no volley", false, false, 0, 0, 0, 0, 0, 0, {}, {}},
        {"a missile in the wave", true, true, 5, 0, 2, 1, 0, 0, {}, {}},
        {"the rival killed nothing", true, false, 9, 20, 0, 3, 0, 0, {}, {}},
        {"player 1 outkills player 2", true, false, 5, 5, 2, 4, 25000, 0, {"efficiency", "destroyer"}, {}},
        {"player 2 outkills player 1",
         true,
         false,
         1,
         1,
         3,
         3,
         15000,
         25000,
         {"efficiency"},
         {"efficiency", "destroyer"}},
        {"equal kills", true, false, 2, 2, 2, 2, 15000, 15000, {"efficiency"}, {"efficiency"}},
        {"player 2 never joined", false, false, 4, 9, 1, 1, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(true, c.second);
        game->bMissileInWave = c.missile;
        game->players[0]->kills = c.kills1;
        game->players[0]->shots = c.shots1;
        game->players[1]->kills = c.kills2;
        game->players[1]->shots = c.shots2;
        game->giveEndOfWaveAwards();
        EXPECT_EQ(game->players[0]->score, c.score1);
        EXPECT_EQ(game->players[1]->score, c.score2);
        // Comparing whole vectors also checks the order, with efficiency ahead of destroyer, and
        // that no further caption was handed out.
        EXPECT_EQ(captions(0), c.captions1);
        EXPECT_EQ(captions(1), c.captions2);
        delete game;
        game = nullptr;
    }
}

TEST_F(WaveAwardsTest, Wave60PaysEveryActivePlayerForAGameWithoutMissiles) {
    struct Case {
        const char* what;
        int wave;
        bool missileInGame;
        int score1, score2;
    };
    const Case cases[] = {
        {"wave 60, no missile", 60, false, 200000, 0},
        {"wave 60 after a missile", 60, true, 0, 0},
        {"any other wave", 59, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(true, false);
        game->wave = c.wave;
        // Waves count from 1 and systems from 0, ten waves to a system: wave 60 gives 59 / 10 = 5,
        // so it is the last wave of system 5.
        game->system = (c.wave - 1) / 10;
        game->bMissileInGame = c.missileInGame;
        game->giveStartOfWaveAwards();
        EXPECT_EQ(game->players[0]->score, c.score1);
        EXPECT_EQ(game->players[1]->score, c.score2) << "a player who never joined gets nothing";
        delete game;
        game = nullptr;
    }

    // Both active, each near an extra life: the award is credited at once
    // and passes the threshold, which gives its own award.
    play(true, true);
    game->wave = 60;
    for (const auto& player : game->players) player->score = PlayerData::EXTRA_LIFE_STEP - 100000;
    game->giveStartOfWaveAwards();
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        // The score starts 100000 short of the step; the 200000 award lifts it to 100000 past it,
        // and the extra life this triggers adds 50000 more.
        EXPECT_EQ(game->players[p]->score, PlayerData::EXTRA_LIFE_STEP + 100000 + 50000);
        EXPECT_EQ(game->players[p]->lives, 4);
        // Building the award credits it, so the extra life reaches the HUD first.
        EXPECT_EQ(captions(p), (Captions{"extra life!", "mystery"}));
    }
    EXPECT_EQ(count(game->enemies.get()), 0) << "before the wave's enemies appear";
}

TEST_F(WaveAwardsTest, TheStartOfAWaveResetsTheWavesBookkeepingForJoinedAndUnjoinedPlayers) {
    play(true, false);
    game->wave = 12;
    run(5);  // some game time
    // Every field gets a value the reset has to change, so one left untouched fails its check
    // below. Player 2 has not joined but is filled in too.
    game->bFirstKill = false;
    game->bMissileInWave = true;
    game->maxShipDistance = 300.0;
    for (bool& exhausted : game->bDropExhausted) exhausted = true;
    for (const std::unique_ptr<PlayerData>& player : game->players) {
        player->kills = 7;
        player->shots = 9;
        player->lastBonusTime = 3.0;
    }
    game->giveStartOfWaveAwards();
    EXPECT_TRUE(game->bFirstKill);
    EXPECT_FALSE(game->bMissileInWave);
    EXPECT_EQ(game->maxShipDistance, 0.0);
    // Guards the next check: with the clock still at zero, an earlyBirdTime that was never set
    // could equal it by chance.
    EXPECT_GT(game->time, 0.0);
    EXPECT_EQ(game->earlyBirdTime, game->time);
    for (bool exhausted : game->bDropExhausted) EXPECT_FALSE(exhausted);
    for (const std::unique_ptr<PlayerData>& player : game->players) {
        EXPECT_EQ(player->kills, 0);
        EXPECT_EQ(player->shots, 0);
        EXPECT_EQ(player->lastBonusTime, 0.0);
    }
}

TEST_F(WaveAwardsTest, CharityLiftsWeakRookieWeaponsToTheSystemsThreshold) {
    struct Case {
        const char* what;
        int system;
        int difficulty;  // player 1's
        int power1;
        int power2;  // -1: player 2 not joined
        int drops;
        Captions captions1, captions2;
    };
    // The drop counts fit a threshold of system / 3 in whole numbers, with one drop for each level
    // a weapon lacks. System 10 gives 3, so powers 0 and 2 bring 3 + 1 = 4 drops. In the last row
    // player 1's difficulty alone rules out charity for both players.
    const Case cases[] = {
        {"systems 0 to 2 give none", 2, 0, 0, -1, 0, {}, {}},
        {"system 3, power 0: one", 3, 0, 0, -1, 1, {"charity"}, {}},
        {"system 9, power 1: two", 9, 0, 1, -1, 2, {"charity"}, {}},
        {"system 10, both weak", 10, 0, 0, 2, 4, {"charity"}, {"charity"}},
        {"at the threshold: none", 6, 0, 2, -1, 0, {}, {}},
        {"a veteran game: none", 9, 1, 0, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(true, c.power2 >= 0);
        game->players[0]->difficulty = c.difficulty;
        game->system = c.system;
        // Picks the second wave of the system, for example 92 for system 9, so wave and system
        // agree and no row lands on wave 60, whose award would spoil the zero score check.
        game->wave = c.system * 10 + 2;
        game->players[0]->currentWeapon->power = c.power1;
        if (c.power2 >= 0) game->players[1]->currentWeapon->power = c.power2;
        game->giveStartOfWaveAwards();
        const auto drops = all<BonusPowerUp>(game->bonuses.get());
        EXPECT_EQ(int(drops.size()), c.drops);
        // Counting the whole list as well shows that it holds no bonus of another kind.
        EXPECT_EQ(count(game->bonuses.get()), c.drops);
        for (const BonusPowerUp* drop : drops) {
            EXPECT_TRUE(drop->bCharity);
            // Drops start at scattered places above y = 0, with x from 20 up to but not including
            // 620 and y from -10 up to but not including -110.
            EXPECT_GE(drop->x, 20.0);
            EXPECT_LT(drop->x, 620.0);
            EXPECT_LE(drop->y, -10.0);
            EXPECT_GT(drop->y, -110.0);
        }
        // A player gets one caption however many drops come: system 9 with power 1 brings two
        // drops but a single "charity".
        EXPECT_EQ(captions(0), c.captions1);
        EXPECT_EQ(captions(1), c.captions2);
        EXPECT_EQ(game->players[0]->score, 0) << "charity is worth no points";
        delete game;
        game = nullptr;
    }
}

}  // namespace
