// The controller: what a new game holds, the helpers enemies call, the
// ship distance, the end of a wave and the reset at a warp.
#include "GameController.h"

#include <gtest/gtest.h>

#include "Background.h"
#include "KeyCodes.h"
#include "Messenger.h"
#include "PlayTest.h"

namespace {

class GameControllerTest : public PlayTest {};

TEST_F(GameControllerTest, ANewGameHoldsEmptyListsTwoUnjoinedPlayersAndTheWaveTable) {
    newGame();
    EXPECT_EQ(GameController::current(), game);
    for (JovListOwner* list : {game->enemies.get(), game->enemyShots.get(), game->playerShots.get(), game->smoke.get(),
                               game->lowEffects.get(), game->highEffects.get(), game->bonuses.get()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(count(list), 0);
    }
    EXPECT_EQ(game->countJoinedPlayers(), 0);
    EXPECT_EQ(game->randomActivePlayer(), -1);
    EXPECT_EQ(game->background->targetSpeedY, -32.0);
    EXPECT_STREQ(game->waves[1].middleText.c_str(), "first contact");
    EXPECT_GE(game->formationSway.value, 0);
    EXPECT_LT(game->formationSway.value, 80);
    EXPECT_TRUE(game->bDeleteWhenFinished);
    EXPECT_FALSE(game->bCloseOnEscape);
    delete game;
    game = nullptr;
    EXPECT_EQ(app->currentGame, nullptr);
}

TEST_F(GameControllerTest, RandomActivePlayerPicksOnlyActivePlayers) {
    newGame();
    game->players[1]->setState(PlayerData::STATE_WAITING, 0.0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(game->randomActivePlayer(), 1);
    game->players[0]->setState(PlayerData::STATE_WAITING, 0.0);
    bool seen[2] = {};
    for (int i = 0; i < 50; ++i) seen[game->randomActivePlayer()] = true;
    EXPECT_TRUE(seen[0] && seen[1]);
    EXPECT_EQ(game->countActivePlayers(), 2);
}

TEST_F(GameControllerTest, TheShipDistanceGrowsOnlyWhileBothPlayersAreActive) {
    inPlay(1);
    run(20);
    EXPECT_EQ(game->maxShipDistance, 0.0);
    game->players[1]->StateBase::setState(PlayerData::STATE_PLAYING, 0.0, true);
    run(30);
    // From 427 - 214 apart on one line, the second ship came in from below.
    EXPECT_GT(game->maxShipDistance, 213.0);
    const double widest = game->maxShipDistance;
    driver->holdKey(driver->frame(), 10, DIK_D);
    run(10);
    EXPECT_GT(game->maxShipDistance, widest);
}

TEST_F(GameControllerTest, AWaveEndsOneSecondAfterTheLastEnemyIsGone) {
    newGame();
    game->wave = 1;  // so the wave's end leads to the next wave's titles, not a warp
    // In play with one enemy of our own in place of the wave's formation.
    game->state = game->stateGoto = GameController::STATE_IN_PLAY;
    auto* last = new playtest::Target(100, 100, enemyFrame());
    game->enemies->add(last);
    run(5);
    EXPECT_EQ(game->state, unsigned(GameController::STATE_IN_PLAY));
    last->bDeletePending = 1;
    run(1);  // the list drops it in the tick, the process finds it empty
    game->enemies->add(new playtest::Target(100, 100, enemyFrame()));  // too late to matter
    run(24);
    EXPECT_EQ(game->state, unsigned(GameController::STATE_IN_PLAY));
    run(1);
    // The end of the wave passes at once to the next one.
    EXPECT_EQ(game->wave, 2);
    EXPECT_EQ(game->state, unsigned(GameController::STATE_NEXT_WAVE));
}

TEST_F(GameControllerTest, AWarpEmptiesEveryListButTheEnemiesAndCallsThePlayersIn) {
    inPlay(1);
    for (JovListOwner* list : {game->enemyShots.get(), game->playerShots.get(), game->bonuses.get(), game->smoke.get(),
                               game->lowEffects.get(), game->highEffects.get(), game->enemies.get()}) {
        list->add(new playtest::Target(100, 100, enemyFrame()));
    }
    game->middleLine->show(JString("x"), 5.0, 0);
    game->bMissileInSystem = true;
    game->resetLists();
    for (JovListOwner* list : {game->enemyShots.get(), game->playerShots.get(), game->bonuses.get(), game->smoke.get(),
                               game->lowEffects.get(), game->highEffects.get()}) {
        EXPECT_EQ(count(list), 0);
    }
    EXPECT_EQ(count(game->enemies.get()), 1);
    EXPECT_EQ(game->middleLine->timeLeft, 0.0);
    EXPECT_FALSE(game->bMissileInSystem);
    EXPECT_EQ(game->players[0]->state, unsigned(PlayerData::STATE_WAITING));
    EXPECT_EQ(game->players[1]->state, unsigned(PlayerData::STATE_NOT_JOINED));
}

}  // namespace
