// The HUD: joining, the rolling score, the slide, the award column and its
// timing; the message lines' time.
#include "PlayerHUD.h"

#include <gtest/gtest.h>

#include "Messenger.h"
#include "PlayTest.h"
#include "PlayerHUDBonus.h"

namespace {

// Checks the HUD's frame-by-frame arithmetic by setting its fields, running frames and reading
// them back. Scores, slides and awards each move a step per frame, so the expected values are
// exact sequences. hud() gives a player's panel, and items() lists its awards from the oldest to
// the newest.
class PlayerHUDTest : public PlayTest {
protected:
    PlayerHUD& hud(int player) { return *game->huds[player]; }
    std::vector<PlayerHUDBonus*> items(int player) {
        std::vector<PlayerHUDBonus*> found;
        // The cast is unchecked, so this holds only while the list contains nothing but
        // PlayerHUDBonus objects.
        for (BasicLink* node = hud(player).items.head; node != nullptr; node = node->next) {
            found.push_back(static_cast<PlayerHUDBonus*>(node));
        }
        return found;
    }
};

TEST_F(PlayerHUDTest, AHudOfAPlayerWhoNeverJoinedDoesNothing) {
    newGame(1);
    hud(1).bHidden = false;
    game->players[1]->addScore(500);
    run(5);
    EXPECT_EQ(hud(1).slideOffset, 150);
    EXPECT_EQ(hud(1).shownScore, 0);
    hud(0).bHidden = false;
    // The joined player's panel also starts at 150, so the 75 after one frame is the first
    // halving.
    EXPECT_EQ(hud(0).slideOffset, 150);
    run(1);
    EXPECT_EQ(hud(0).slideOffset, 75);
}

TEST_F(PlayerHUDTest, TheScoreRollsByHalvingTheGapAndTheLastStepClosesIt) {
    newGame(1);
    game->players[0]->score = 3;
    std::vector<int> shown;
    driver->step(game, 3, [&](int) { shown.push_back(hud(0).shownScore); });
    // From 0 to 3: half of the gap 3 is 1, half of 2 is 1, and the last gap of 1, whose half
    // rounds down to 0, is closed outright.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));

    game->players[0]->score = 1000003;
    // The gap is now 1000000. Halving with the remainder kept leaves 500000, 250000 and so on down
    // to 1 after 20 frames, so frame 21 closes it.
    run(20);
    EXPECT_NE(hud(0).shownScore, 1000003);
    run(1);
    EXPECT_EQ(hud(0).shownScore, 1000003);
}

TEST_F(PlayerHUDTest, TheHudSlidesInInEightFramesAndOutByDoubling) {
    newGame(1);
    hud(0).bHidden = false;
    std::vector<int> offsets;
    driver->step(game, 8, [&](int) { offsets.push_back(hud(0).slideOffset); });
    EXPECT_EQ(offsets, (std::vector<int>{75, 37, 18, 9, 4, 2, 1, 0}));
    hud(0).bHidden = true;
    offsets.clear();
    driver->step(game, 10, [&](int) { offsets.push_back(hud(0).slideOffset); });
    // Doubling cannot start from 0, so the first step is 1; after 128 the offset is capped at 150
    // rather than reaching 256.
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 128, 150, 150}));
    // Fully out, the left panel's 280 from the centre at 320 grows by the slide of 150, giving
    // -110, off the screen.
    EXPECT_EQ(hud(0).sideX(280), 320 - 430);
}

TEST_F(PlayerHUDTest, FiveAwardsShowAndTheOldestLeavesAfterASecondAndItsScroll) {
    newGame(2);
    // The panel starts fully in, so its own slide does not mix with that of the awards.
    hud(0).slideOffset = 0;
    hud(0).bHidden = false;
    // Five awards of 1000 make the 5000 checked below; the sixth is worth 0 and exists to wait for
    // a free row.
    for (int i = 0; i < 6; ++i) PlayerHUDBonus::award(0, Language::BONUSCHARITY, i == 5 ? 0 : 1000, 4);
    auto shown = items(0);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(shown[5]->text.empty()) << "no points, no text";
    EXPECT_STREQ(shown[0]->text.c_str(), "1,000");
    EXPECT_EQ(game->players[0]->score, 5000);
    run(8);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i]->slideIn, 0) << i;
        EXPECT_EQ(shown[i]->x, 40.0) << i;
        EXPECT_EQ(shown[i]->y, 40.0 + 20 * i) << i;
    }
    EXPECT_EQ(shown[5]->slideIn, 100) << "the sixth waits";
    // The timer passes 1.0 s in the 25th frame (25 steps of 0.04 sum to just
    // above 1), which is also the first of the 20 frames of scrolling.
    run(44 - 8 - 1);
    EXPECT_EQ(items(0).size(), 6u);
    run(1);
    ASSERT_EQ(items(0).size(), 5u);
    run(1);
    EXPECT_LT(shown[5]->slideIn, 100);
    // The sixth award takes the fifth row, 40 + 20 * 4 = 120. Only shown[5] is read from here on,
    // as shown[0] has left the list.
    EXPECT_EQ(shown[5]->y, 20.0 + 20 + 80);

    // The other side mirrors the column.
    hud(1).slideOffset = 0;
    hud(1).bHidden = false;
    PlayerHUDBonus::award(1, Language::BONUSTEAMPLAY, 25000, 5);
    run(8);
    // 320 + 280, where the left column stands at 320 - 280 = 40.
    EXPECT_EQ(items(1)[0]->x, 600.0);
}

TEST_F(PlayerHUDTest, AMessageShowsForItsTimeAndClearStopsIt) {
    newGame();
    game->middleLine->show(JString("hello"), 1.0, 10);
    // 24 frames of 0.04 s use 0.96 of the 1.0 s.
    run(24);
    EXPECT_NEAR(game->middleLine->timeLeft, 0.04, 1e-9);
    // Two frames, not one, because rounding may leave a trace of time after the 25th.
    run(2);
    EXPECT_LE(game->middleLine->timeLeft, 0.0);
    run(1);
    EXPECT_LE(game->middleLine->timeLeft, 0.0) << "it stops counting once out";

    game->upperLine->show(JString("long"), 1000.0, 0);
    run(10);
    EXPECT_GT(game->upperLine->timeLeft, 999.0);
    game->upperLine->clear();
    EXPECT_EQ(game->upperLine->timeLeft, 0.0);
    // Clearing only zeroes the time; the text stays in place.
    EXPECT_STREQ(game->upperLine->text.c_str(), "long");
}

}  // namespace
