// What building the score-entry fighters does to the local high-score table
// and to the row the table screen highlights, for one and two players.
#include "PlayerShipHighScoreEntry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Config.h"
#include "PlayTest.h"

namespace {

constexpr int OUT = -1;  // a player who did not join

// Building a fighter is what enters its player's score, so these tests run no frames: restart()
// lays out a known table, enter() builds the fighters, and the table, the places and the highlight
// are then read directly.
class ScoreEntry : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        app->bmp_fighter360 = chain(32, 44, 44);
        app->profiles.add(JString("Ada"));
        restart();
    }
    void TearDown() override {
        // Members of a fixture are destroyed only after TearDown, so the fighters are dropped
        // here, while what the base class set up still stands.
        fighters.clear();
        PlayTest::TearDown();
    }
    // Rows 10,000 down to 1,000, named by their old place, none highlighted
    // (as the game's end leaves it before the fighters are built), no game.
    void restart() {
        fighters.clear();
        delete game;
        // The first test restarts right after SetUp did, with no game made in between; the null
        // pointer makes that second delete do nothing.
        game = nullptr;
        for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) {
            HighScoreEntry& row = app->config.highScores[i];
            std::snprintf(row.playerName, sizeof row.playerName, "old%d", i);
            // Row 0 holds 10000, row 4 holds 6000 and row 5 holds 5000, so a new 5500 takes row 5
            // and pushes old5 down to row 6.
            row.score = 10000 - 1000 * i;
        }
        app->profiles.highlightPlace = -1;
    }
    // The fighters of the joined players, player 1 first, as the game's end builds them.
    void enter(int score1, int score2) {
        newGame();
        game->wave = 37;
        const int scores[] = {score1, score2};
        for (int p : {0, 1}) {
            if (scores[p] == OUT) continue;
            game->players[p]->setState(PlayerData::STATE_WAITING, 0.0);
            game->players[p]->score = scores[p];
        }
        // A fighter is given only its player number, so both scores must be in the game before the
        // first one is built. Player 2's score then meets a table that already holds player 1's.
        for (int p : {0, 1}) {
            if (game->players[p]->hasJoined()) fighters.push_back(std::make_unique<PlayerShipHighScoreEntry>(p));
        }
    }
    std::string nameAt(int row) const { return app->config.highScores[row].playerName; }

    std::vector<std::unique_ptr<PlayerShipHighScoreEntry>> fighters;
};

TEST_F(ScoreEntry, TheScoresEnterTheTableAndTheBetterNewRowIsHighlighted) {
    struct Case {
        const char* what;
        int score1, score2;
        // The row each fighter took when it was built, -1 if it took none. Player 2's later entry
        // does not change player 1's value here: 6500 takes row 4, then 9500 takes row 1 and moves
        // "Ada" to row 5, yet the places stay 4 and 1. A player who did not join has no element at
        // all.
        std::vector<int> places;  // of the fighters built, player 1 first
        // The smaller of the places that are not -1, or -1 when no score got in.
        int highlight;
        // The table keeps its length, so each new row drops the last one: one entry loses old9,
        // two lose old8 as well.
        std::vector<std::string> names;  // rows 0 to 9 afterwards
    };
    const Case cases[] = {
        {"player 1 between two rows",
         5500,
         OUT,
         {5},
         5,
         {"old0", "old1", "old2", "old3", "old4", "Ada", "old5", "old6", "old7", "old8"}},
        {"player 1 below the table",
         500,
         OUT,
         {-1},
         -1,
         {"old0", "old1", "old2", "old3", "old4", "old5", "old6", "old7", "old8", "old9"}},
        {"player 1 fifth, player 2 second: player 2's row",
         6500,
         9500,
         {4, 1},
         1,
         {"old0", "Ada-2", "old1", "old2", "old3", "Ada", "old4", "old5", "old6", "old7"}},
        {"player 1 third, player 2 seventh: player 1's row",
         8500,
         5500,
         {2, 6},
         2,
         {"old0", "old1", "Ada", "old2", "old3", "old4", "Ada-2", "old5", "old6", "old7"}},
        {"equal scores: player 2 below player 1",
         7000,
         7000,
         {4, 5},
         4,
         {"old0", "old1", "old2", "old3", "Ada", "Ada-2", "old4", "old5", "old6", "old7"}},
        {"only player 2 joined",
         OUT,
         5500,
         {5},
         5,
         {"old0", "old1", "old2", "old3", "old4", "Ada-2", "old5", "old6", "old7", "old8"}},
        {"player 2 below the table changes nothing",
         5500,
         10,
         {5, -1},
         5,
         {"old0", "old1", "old2", "old3", "old4", "Ada", "old5", "old6", "old7", "old8"}},
        {"player 1 below the table, player 2 in it",
         10,
         5500,
         {-1, 5},
         5,
         {"old0", "old1", "old2", "old3", "old4", "Ada-2", "old5", "old6", "old7", "old8"}},
        {"both at the top",
         20000,
         15000,
         {0, 1},
         0,
         {"Ada", "Ada-2", "old0", "old1", "old2", "old3", "old4", "old5", "old6", "old7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        enter(c.score1, c.score2);
        std::vector<int> places;
        for (const auto& fighter : fighters) places.push_back(fighter->place);
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(app->profiles.highlightPlace, c.highlight);
        std::vector<std::string> names;
        for (int i = 0; i < Config::HIGH_SCORE_COUNT; ++i) names.push_back(nameAt(i));
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(ScoreEntry, TheEntryCarriesScoreWaveAndDifficultyAndIsSealedUnlessCheatsWereAllowed) {
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats ? "cheats allowed" : "no cheats");
        app->config.bAllowCheats = cheats;
        app->config.difficulty = 1;
        enter(123456, OUT);
        const HighScoreEntry& row = app->config.highScores[0];
        EXPECT_EQ(row.score, 123456);
        EXPECT_EQ(row.wave, 37);
        EXPECT_EQ(row.difficulty, 1);
        // With cheats allowed the row carries this fixed mark, a default digest with its first
        // byte set to 1, in place of the signature computed from the row and the seed.
        MD5Digest unsealed;
        unsealed.bytes[0] = 1;
        EXPECT_EQ(row.digest, cheats ? unsealed : row.signature(Config::HIGH_SCORE_SEED));
        // Without this the second pass would read the first pass's row: an equal score enters
        // below the one already there, so the new 123456 would land in row 1.
        restart();
    }
}

TEST_F(ScoreEntry, PlayerTwosNameIsTheProfileNameCutToThirteenCharactersAndMarked) {
    struct Case {
        const char* profile;
        const char* first;
        const char* second;
    };
    // Thirteen characters, the two of "-2" and the terminator make 16, the size the profile name
    // is written with below. Shorter names are marked without being cut or padded.
    const Case cases[] = {
        {"Abcdefghijklmno", "Abcdefghijklmno", "Abcdefghijklm-2"},
        {"Bo", "Bo", "Bo-2"},
        {"", "", "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // The name has to be in the current slot before enter(), as the rows are filled while the
        // fighters are built.
        std::snprintf(app->profiles.slots[app->profiles.current].name, 16, "%s", c.profile);
        // Both scores beat the old best of 10000, so player 1 is in row 0 and player 2 in row 1.
        enter(50000, 40000);
        EXPECT_EQ(nameAt(0), c.first);
        EXPECT_EQ(nameAt(1), c.second);
        restart();
    }
}

}  // namespace
